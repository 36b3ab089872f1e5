/*
 * Builds the popups, toasts and small form pieces that other screens share. NewPopup lays down the
 * root, the backdrop and the window; NewDialog puts a text and two answers into it, and the two
 * blueprints only choose the wording and tone. The links on a dialog's root hold its text and
 * buttons for whoever opens it. AddLowToast reuses AddToast and turns its slide round.
 */
#include "content/shell/dialogs.h"

#include "shell/announcer.h"
#include "shell/popups.h"
#include "shell/tweens.h"

namespace jovra {

// Looks the buttons up at the press and not now, so those added to the popup later are switched
// off too. They go dead before Close starts, which keeps a second press from counting while the
// popup shrinks. The root must already have its ScalingPopup, because the result of Get is
// dereferenced.
ui::Button& Popup::CloseWith(ui::Button& button) const {
    button.onClick.Bind(*root.Get<ScalingPopup>(), [](ScalingPopup& popup) {
        for (const Ref<ui::Button>& each : popup.Owner().GetAllBelow<ui::Button>()) each->interactable = false;
        popup.Close();
    });
    return button;
}

void AddPopupBackdrop(Object& root) {
    // Far larger than any screen, so that it covers this one from early on while the popup grows.
    constexpr Vec2 kSize{40000};
    ui::Place(ui::AddBackdrop(root, "Backdrop"), ui::kCentre, {}, kSize);
}

Popup NewPopup(const std::string& name, const std::string& title, float width) {
    Object& root = ui::AddGroup(ui::kTemplate, name);
    root.Add<Tutorial>();
    AddPopupBackdrop(root);
    return {root, ui::AddWindow(root, title, width)};
}

Dialog NewDialog(const DialogStyle& style) {
    const Popup popup = NewPopup("Dialog", style.title, 860);
    Object& body = ui::AddColumn(popup.window, {.spacing = 24, .padding = {0, 20}}, "Body");
    auto& links = popup.root.Add<ConfirmationWindowLinks>();
    // Under a title the text starts at the edge; without one it stands alone and is centred.
    links.confirmationText =
        ui::AddParagraph(body, style.text, style.title.empty() ? ui::Align::Centre : ui::Align::Start);

    Object& answers = ui::AddRow(popup.window);
    // CloseWith hands the button back, so closing is bound before a caller can add calls of its
    // own.
    links.noConfirmationButton = popup.CloseWith(ui::Flex(ui::AddButton(answers, style.no)));
    links.confirmationButton = popup.CloseWith(ui::Flex(ui::AddButton(answers, style.yes, {.tone = style.yesTone})));
    return {popup.root, body, *links.confirmationButton, *links.noConfirmationButton};
}

Object& ConfirmationDialog() {
    return NewDialog({}).root;
}

Object& DeleteDialog() {
    return NewDialog({.text = "Delete it for good?", .yesTone = ui::Tone::Danger}).root;
}

// The opener is returned so that the caller can bind its confirmEvent, as SaveDialog does.
OpenConfirmation& AddConfirmation(Object& host, Blueprint dialog, std::string text) {
    auto& opener = host.Add<OpenConfirmation>();
    opener.confirmationObject = Shared(dialog);
    opener.confirmationContainer = host;
    opener.confirmationText = std::move(text);
    return opener;
}

ui::TextField& FilterName(ui::TextField& field, std::string fallback) {
    auto& filter = field.Owner().Add<InputFieldFoolTest>();
    filter.defaultText = std::move(fallback);
    field.onChange.Bind(filter, &InputFieldFoolTest::Set);
    field.onEndEdit.Bind(filter, &InputFieldFoolTest::EndSet);
    return field;
}

// The starting text and the fallback are the same word, so a name that is wiped out goes back to
// what the field began with.
ui::TextField& AddNameField(ui::Node parent, std::string name) {
    return FilterName(ui::AddField(parent, std::move(name), "Name", "Untitled"), "Untitled");
}

ShowDebugText& AddToast(Object& canvas) {
    constexpr Vec2 kSize{860, 88};
    constexpr float kHiddenBy = 40;

    const ui::Shape pill{ui::theme::kWindow, kSize.y, ui::theme::kOutlineWidth, ui::theme::kOutline, 20};
    Object& toast = ui::Place(ui::AddShape(canvas, "Toast", pill, kSize), ui::kTop, {0, -kSize.y - kHiddenBy}).Owner();
    // A long line, such as one that names what a save lacks, goes on to a second rather than being cut short.
    toast.Add<ui::Label>().style = {.align = ui::Align::Centre, .wrap = true};
    // This is a distance to travel, not a place. The toast waits 88 + 40 = 128 outside the edge,
    // so moving 128 + kMargin leaves it kMargin inside.
    toast.Add<UISmoothSlide>().targetPos = {0, -kSize.y - kHiddenBy - ui::theme::kMargin};
    toast.Add<Announcer>().failureSound = "ui/failure";
    return toast.Add<ShowDebugText>();
}

ShowDebugText& AddLowToast(Object& canvas, float x) {
    ShowDebugText& toast = AddToast(canvas);
    Vec2& way = toast.Get<UISmoothSlide>()->targetPos;
    // Adding the margin back gives the same waiting place, -128, now measured from the bottom.
    // This has to come before the sign is turned, which makes the toast travel up instead of down;
    // `way` is a reference, so the slide itself changes.
    ui::Place(toast, ui::kBottom, {x, way.y + ui::theme::kMargin});
    way = -way;
    return toast;
}

Object& AddEmptyNote(ui::Node parent, std::string glyph, std::string text) {
    constexpr float kTextWidth = 440;
    Object& note = ui::Place(ui::AddColumn(parent, {.across = ui::Align::Centre}, "Empty Note"), ui::kCentre);
    ui::AddIcon(note, std::move(glyph), 120, ui::theme::kTrack);
    ui::Sized(ui::AddLabel(note, std::move(text), {.size = 32, .align = ui::Align::Centre, .wrap = true},
                           ui::theme::kMutedText),
              kTextWidth);
    return note;
}

} // namespace jovra
