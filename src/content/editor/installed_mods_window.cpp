/*
 * Builds the window of installed mods, a row of cards that scrolls sideways. GetModsList sits on
 * the window with the card's blueprint and the container for the cards, and a click on the opener
 * makes it fetch the list.
 */
#include "content/editor/mod_editor.h"
#include "content/shell/dialogs.h"
#include "content/shell/sliding_window.h"
#include "mods/editor/installed_mods.h"
#include "shell/layout_helpers.h"

namespace jovra {

namespace {

constexpr Vec2 kCardSize{320, 470};
constexpr float kCardPadding = 14;
/// A label shrinks its text to less than two thirds of its size before it cuts it short at its end.
constexpr float kNameShrink = 0.66f;
constexpr float kCardsShown = 4;
// From the left edge of one card to that of the next. The window's width and the scroll steps are
// both counted in it.
constexpr float kCardPitch = kCardSize.x + ui::theme::kGap;

Object& ModCard() {
    ui::Image& card = ui::AddShape(ui::kTemplate, "Mod", {kWhite.WithAlpha(0.1f), ui::theme::kPanelRadius}, kCardSize);
    ui::MakeColumn(card, {.spacing = 12, .padding = kCardPadding});
    auto& links = card.Owner().Add<ModButtonLinks>();
    // The width a name may have at full size and still fit once shrunk: (320 - 28) / 0.66 is about
    // 442 units, though the card has only 292 to give.
    links.nameRoom = (kCardSize.x - 2 * kCardPadding) / kNameShrink;
    links.icon = ui::AddImage(ui::Flex(ui::AddGroup(card, "Frame")), "Shown", nullptr, {});
    links.text = ui::AddLabel(card, "", {.bold = true, .align = ui::Align::Centre});
    links.refusal = ui::AddLabel(card, "", {.size = 22, .align = ui::Align::Centre, .wrap = true});
    links.refusal->color = ui::theme::kDanger;
    links.toggle = ui::AddSwitch(card, "Active");
    links.toggle->onChange.Bind(links, &ModButtonLinks::ChangeActivation);
    return card.Owner();
}

} // namespace

void AddInstalledMods(const SceneFrame& frame, ui::Button& opener) {
    constexpr float kWindowPadding = 40;
    constexpr float kBarLane = 20;
    // Four pitches would count a gap after the last card, so one is taken off: 4 * 320 + 2 * 40 =
    // 1360 units plus three gaps.
    constexpr Vec2 kSize{kCardsShown * kCardPitch - ui::theme::kGap + 2 * kWindowPadding, ui::kFit};
    const SlidingWindow sheet = AddSlidingWindow(frame.canvas, "Installed Mods", "Installed mods", kSize, opener);
    ui::ScrollView& view = ui::AddScrollRow(sheet.window, "Mod List", {.padding = {0, 0, 0, kBarLane}});
    // The cards' 470 units and the lane of 20 that the padding keeps for the bar make 490.
    ui::Sized(view, ui::kKeep, kCardSize.y + kBarLane);

    auto& clamp = view.content->Owner().Add<ScrollClamp>();
    clamp.scrollRect = view;
    clamp.vertical = false;
    clamp.inverse = true;
    clamp.buttonsSize = kCardPitch;
    clamp.maxButtonsCount = kCardsShown;

    auto& list = sheet.window.Add<GetModsList>();
    list.container = view.content->Owner();
    list.modButton = Shared(ModCard);
    list.emptyNote = AddEmptyNote(view, "puzzle", "No mods yet. Make one in the mod editor.");
    // Bound to the click and not called here, so the cards reflect what is installed when the
    // window is opened.
    opener.onClick.Bind(list, &GetModsList::GetList);
    ui::AddCaption(sheet.window,
                   "A mod that is off is not loaded: it has no button in the sandbox, and saves come back without it. "
                   "Switched on, it loads when you next open a map. To be rid of one, delete it under Files.",
                   ui::Align::Centre)
        .style.wrap = true;
    sheet.CloseWith(ui::AddButton(sheet.window, "Close"));
}

} // namespace jovra
