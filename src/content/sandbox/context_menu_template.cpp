/*
 * Builds the blueprint of the menu that opens for an object in the sandbox. ContextMenuTemplate
 * makes the panel and its scrolling column, then gives the ContextMenu component everything it
 * needs: records of the rows, the row blueprint, effects, sounds and a save dialog. The rows
 * themselves are not made here. A record joins a name, texts and a glyph to member functions of
 * ContextMenu, and MenuRow is the blank that a record is shown in.
 */
#include "content/sandbox/context_menu_template.h"

#include "content/sandbox/action_effects.h"
#include "content/sandbox/gesture_aids.h"
#include "content/shell/dialogs.h"
#include "content/storage/saving.h"
#include "shell/popups.h"
#include "world/controls/context_menu/context_menu.h"

namespace jovra {

namespace {

constexpr float kMenuWidth = 420;
/// Chosen so that the menu cuts a row in half, which shows that it scrolls.
constexpr float kRowHeight = 104;

using Action = void (ContextMenu::*)();

/// Makes the records of one menu's rows.
struct Rows {
    // A reference, so a Rows must not outlive its menu. AddRows uses one only as a local.
    ContextMenu& menu;

    // The text is stored both as the text for off and for on, so the row reads the same in either
    // state. `checkFunc` stays unbound, which marks a row without a state.
    MenuButton Plain(const char* name, const char* glyph, const char* text, Action action) const {
        MenuButton record{name, text, text, {}, {}, glyph};
        record.func.Bind(menu, action);
        return record;
    }

    /// The texts say what a press will do: `textOn` shows while `check` finds the state on.
    MenuButton Checked(const char* name, const char* glyph, const char* textOff, const char* textOn, Action action,
                       Action check) const {
        // Starts as a plain row with `textOff` in both places, then replaces the text for on. A
        // check has the same type as an action, takes nothing and returns void, so it must report
        // the state by way of the menu itself.
        MenuButton record = Plain(name, glyph, textOff, action);
        record.textOn = textOn;
        record.checkFunc.Bind(menu, check);
        return record;
    }
};

// A blank row: text and glyph are empty until a record fills them. The icon covers x 20 to 72, the
// label starts at 92 and is 420 - 120 = 300 wide, so it ends at 392 and leaves 28 free on the
// right.
Object& MenuRow() {
    Object& row = ui::AddBlankButton(ui::kTemplate, "Row", {kMenuWidth, kRowHeight}, ui::Tone::Bare).Owner();
    ui::Label& label = ui::Place(ui::AddLabel(row, ""), ui::kLeft, {92, 0}, {kMenuWidth - 120, kRowHeight});
    // Gives ToggleText the label to write to, so that the row can switch between its two texts.
    label.Owner().Add<ToggleText>().tex = label;
    ui::Place(ui::AddIcon(row, "", 52, ui::theme::kAccent), ui::kLeft, {20, 0});
    return row;
}

// Sorts the records into lists by the kind of object they suit, so the menu can add the special
// rows only where they make sense. A new action needs a member function in ContextMenu and a
// record in the right list.
void AddRows(ContextMenu& menu) {
    using M = ContextMenu;
    const Rows rows{menu};
    menu.buttonsForVP = {rows.Plain("OpenVPEditor", "chip", "Edit gates", &M::OpenVPEditor)};
    // Mind the direction of the texts in checked rows. While NoCollide is off the row offers
    // "Collisions off", and once it is on the row offers "Collisions on".
    menu.buttons = {
        rows.Plain("Remove", "delete", "Remove", &M::Remove),
        rows.Plain("Active", "power", "Activate", &M::Active),
        rows.Checked("ActivationToggle", "crosshairs-gps", "Keep firing", "Stop firing", &M::ActivationToggle,
                     &M::ActivationToggleCheck),
        rows.Checked("Freeze", "glyphs/snowflake", "Freeze", "Unfreeze", &M::Freeze, &M::FreezeCheck),
        rows.Checked("Resize", "arrow-expand-all", "Resize", "Stop resizing", &M::Resize, &M::ResizeCheck),
        rows.Plain("Mirror", "swap-horizontal", "Flip", &M::Mirror),
        rows.Plain("Copy", "content-copy", "Copy", &M::Copy),
        rows.Plain("SaveContext", "content-save", "Save", &M::SaveContext),
        rows.Checked("Gravity", "weight", "Gravity on", "Gravity off", &M::Gravity, &M::GravityCheck),
        rows.Checked("NoCollide", "ghost", "Collisions off", "Collisions on", &M::NoCollide, &M::NoCollideCheck),
        rows.Checked("Parent", "vector-union", "Weld selection", "Unweld", &M::Parent, &M::ParentCheck),
        rows.Checked("Follow", "video", "Follow", "Unfollow", &M::Follow, &M::FollowCheck),
        rows.Plain("TakeOff", "hanger", "Take off clothes", &M::TakeOff),
    };
    // A single record and not a list, unlike its neighbours, so it is assigned without braces.
    menu.IgniteButton = rows.Checked("Ignite", "fire", "Ignite", "Extinguish", &M::Ignite, &M::IgniteCheck);
    menu.BreakableButton = {
        rows.Checked("Breakable", "shield", "Make breakable", "Make unbreakable", &M::Breakable, &M::BreakableCheck),
    };
    menu.buttonsForWheels = {
        rows.Checked("EngageBreaks", "parking", "Brake on", "Brake off", &M::EngageBreaks, &M::EngageBreaksCheck),
        rows.Plain("ReverseEngine", "backup-restore", "Reverse", &M::ReverseEngine),
    };
    menu.buttonsForLiving = {
        rows.Plain("Walk", "walk", "Walk", &M::Walk),
        rows.Plain("Sit", "seat-recline-normal", "Sit", &M::Sit),
        rows.Plain("StopAnimations", "human", "Stand", &M::StopAnimations),
    };
}

} // namespace

Object& ContextMenuTemplate() {
    // Only the width is fixed here. It equals the width of MenuRow, so rows and panel must change
    // together.
    ui::Image& panel = ui::Sized(ui::AddPanel(ui::kTemplate, "Context Menu"), kMenuWidth);
    panel.shape.fill = ui::theme::kWindow;
    Object& root = panel.Owner();
    root.tag = tags::ContextMenu;
    ui::AddScrollColumn(root, "Rows", {.spacing = 0, .padding = 8});

    // The component sits on the root, beside the tag, so whoever finds the menu by its tag has the
    // component at hand.
    auto& menu = root.Add<ContextMenu>();
    AddRows(menu);
    // The menu gets blueprints here, not finished objects, so one row blueprint serves all the
    // records above.
    menu.defaultButton = Shared(MenuRow);
    menu.resizeCross = Shared(ResizeCross);
    menu.FreezeEffect = Shared(FreezeEffect);
    menu.UnfreezeEffect = Shared(UnfreezeEffect);
    menu.GravityOn = Shared(GravityOnEffect);
    menu.GravityOff = Shared(GravityOffEffect);
    menu.DeleteEffect = Shared(DeleteEffect);
    menu.WeldEffect = Shared(WeldEffect);
    menu.UnweldEffect = Shared(UnweldEffect);
    menu.mirrorSound = "actions/flip";
    menu.noCollideSound = "actions/collisions";
    menu.takeOffSound = "clothes/cloth";
    menu.breakableSound = "actions/breakable";
    // The dialog is attached to the menu's root, so it belongs to the menu and goes with it.
    menu.saveConfirmation = AddConfirmation(root, SaveDialog);
    return root;
}

} // namespace jovra
