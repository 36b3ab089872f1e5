/*
 * Edits one line of UTF-8 text with a caret, a selection and a clipboard, and paints what the
 * label does not. The caret and the mark are byte offsets that must stand between characters, and
 * the selection is what lies between them. Typed text, pastes and deletions meet in
 * ReplaceSelection and go on to SetText, which announces the change. Caret moves go through
 * MoveCaret, which also scrolls the label to keep the caret in sight.
 */
#include "engine/ui/text_field.h"

#include "engine/render/painter.h"
#include "engine/ui/image.h"
#include "engine/ui/interface.h"

namespace jovra::ui {
namespace {

constexpr float kCaretWidth = 3;
constexpr double kBlinkSeconds = 1;
constexpr float kFocusRingWidth = 3;
constexpr float kClipInset = 12;
/// Keeps a pasted book from stalling the game.
constexpr std::size_t kMostBytes = 4096;

// In UTF-8 the bytes that continue a character have the form 10xxxxxx. The end of the text counts
// as outside, which ends the loops that call this.
bool IsInsideCharacter(std::string_view text, std::size_t place) {
    return place < text.size() && (static_cast<unsigned char>(text[place]) & 0xc0) == 0x80;
}

/// The nearest place between characters at or before `place`.
std::size_t PlaceAtOrBefore(std::string_view text, std::size_t place) {
    place = std::min(place, text.size());
    while (place > 0 && IsInsideCharacter(text, place)) --place;
    return place;
}

std::size_t PlaceBefore(std::string_view text, std::size_t place) {
    return place == 0 ? 0 : PlaceAtOrBefore(text, place - 1);
}

std::size_t PlaceAfter(std::string_view text, std::size_t place) {
    // Steps first and tests afterwards, so it leaves the current character. From 0 in a text of
    // one two-byte character it passes 1 and stops at 2; from the end it goes one too far, which
    // the minimum takes back.
    while (IsInsideCharacter(text, ++place)) {
    }
    return std::min(place, text.size());
}

std::string WithoutControlCharacters(std::string text) {
    // Works on single bytes, as UTF-8 never uses these values inside a longer character. Line
    // breaks and tabs go too, so a paste stays on one line.
    std::erase_if(text, [](unsigned char byte) { return byte < ' ' || byte == 0x7f; });
    return text;
}

Font FontOf(const Label& label) {
    return {label.style.size, label.style.bold ? FontWeight::Bold : FontWeight::Regular};
}

} // namespace

void TextField::SetText(std::string text) {
    if (text == text_) return;
    SetTextSilently(std::move(text));
    // Listeners get a copy, which stays the same if one of them sets the text again.
    const std::string changed = text_;
    Announce(onChange, changed);
}

void TextField::SetTextSilently(std::string text) {
    if (text == text_) return;
    // A filter that drops what was just typed leaves the caret as far from the end as it was.
    const std::size_t tail = std::min(text_.size() - caret_, text.size());
    text_ = std::move(text);
    if (label) label->text = text_;
    // For example, with the caret at 3 in "12a34" the tail is 2, and a change to "1234" puts the
    // caret at 2. The place is moved back if it falls inside a character of the new text.
    MoveCaret(PlaceAtOrBefore(text_, text_.size() - tail), false);
}

bool TextField::IsEditing() const {
    return Use<Interface>().FocusedField() == *this;
}

void TextField::BeginEdit() {
    // The focus comes first, because KeepCaretInView scrolls only for a field that is being
    // edited. The mark at 0 and the caret at the end then select everything.
    Use<Interface>().Focus(*this);
    mark_ = 0;
    MoveCaret(text_.size(), true);
}

void TextField::EndEdit() {
    if (IsEditing()) Use<Interface>().Focus({});
}

void TextField::FinishEdit() {
    MoveCaret(text_.size(), false);
    const std::string finished = text_;
    if (!beingDestroyed_) onEndEdit.Raise(finished);
}

void TextField::Type(const Keystroke& keystroke) {
    if (const auto* press = std::get_if<KeyPress>(&keystroke))
        Press(*press);
    else
        ReplaceSelection(WithoutControlCharacters(std::get<std::string>(keystroke)));
}

void TextField::Press(KeyPress press) {
    const std::size_t from = std::min(caret_, mark_);
    const std::size_t to = std::max(caret_, mark_);
    // Without shift, Left and Right only drop a selection, going to its near end: from 2 to 5
    // selected, Left goes to 2 and Right to 5.
    const bool collapses = from != to && !press.shift;
    switch (press.key) {
    case Key::Left: return MoveCaret(collapses ? from : PlaceBefore(text_, caret_), press.shift);
    case Key::Right: return MoveCaret(collapses ? to : PlaceAfter(text_, caret_), press.shift);
    case Key::Home: return MoveCaret(0, press.shift);
    case Key::End: return MoveCaret(text_.size(), press.shift);
    case Key::SelectAll: return BeginEdit();
    case Key::Enter:
    case Key::Escape: return EndEdit();
    case Key::Backspace:
    case Key::Delete:
        // With nothing selected, the neighbouring character is selected first and then removed
        // like any selection. At an end of the text there is none, the text stays equal and no
        // change is announced.
        if (from == to) mark_ = press.key == Key::Delete ? PlaceAfter(text_, caret_) : PlaceBefore(text_, caret_);
        return ReplaceSelection({});
    case Key::Copy:
    case Key::Cut:
        // Without a selection the clipboard keeps what it has.
        if (from != to) Use<Input>().SetClipboard(text_.substr(from, to - from));
        if (press.key == Key::Cut) ReplaceSelection({});
        return;
    case Key::Paste: return Type(Use<Input>().Clipboard());
    }
}

void TextField::ReplaceSelection(std::string_view replacement) {
    const std::size_t from = std::min(caret_, mark_);
    const std::size_t to = std::max(caret_, mark_);
    // The replaced part makes room: 4090 bytes with 10 selected leave room for 16. The inner
    // minimum keeps the unsigned subtraction from wrapping when SetText has given the field more
    // than the limit.
    const std::size_t room = kMostBytes - std::min(kMostBytes, text_.size() - (to - from));
    std::string edited = text_;
    // A replacement that is too long is cut between characters, never inside one.
    edited.replace(from, to - from, replacement.substr(0, PlaceAtOrBefore(replacement, room)));
    // SetTextSilently keeps the caret's distance from the end, so the caret must first go to the
    // end of the selection. Replacing 1 to 3 of "hello" with "X" keeps a tail of 2 and puts the
    // caret at 2 in "hXlo", just after the X.
    MoveCaret(to, false);
    SetText(std::move(edited));
}

void TextField::MoveCaret(std::size_t to, bool select) {
    caret_ = to;
    if (!select) mark_ = to;
    // Restarts the blinking, so the caret shows as soon as it has moved.
    caretMovedAt_ = Time().realNow;
    KeepCaretInView();
}

// Gives x in the field's own space and needs a label. The alignment shares out the room that the
// text leaves in the label, and the label's position already includes the scrolling.
float TextField::XOf(std::size_t place) const {
    const Font font = FontOf(*label);
    const Bounds area = RectOf(*label).LocalBounds();
    const float start = area.min.x + (area.Size().x - font.Width(text_)) * ShareOf(label->style.align);
    return label->Owner().LocalPosition().x + start + font.Width(std::string_view(text_).substr(0, place));
}

std::size_t TextField::PlaceAt(Vec2 pixels) const {
    const Font font = FontOf(*label);
    float beyond = ScreenToLocal(Owner(), pixels).x - XOf(0);
    std::string_view rest = text_;
    while (!rest.empty()) {
        std::string_view after = rest;
        const float advance = font.Advance(PopCharacter(after));
        // The nearer side of a character wins. With characters 10 wide and a pointer 14 from the
        // start, the first is passed, the remaining 4 is less than 5, and the place is after the
        // first character.
        if (beyond < advance / 2) break;
        beyond -= advance;
        rest = after;
    }
    return text_.size() - rest.size();
}

void TextField::KeepCaretInView() {
    if (!label) return;
    AnchoredRect& rect = RectOf(*label);
    float wanted = 0;
    if (IsEditing() && FontOf(*label).Width(text_) > rect.Width()) {
        // Adding `scrolled_` gives the edges as they would be without scrolling, so that the
        // limits below do not depend on the current scroll.
        const float left = label->Owner().LocalPosition().x + rect.LocalBounds().min.x + scrolled_;
        const float right = left + rect.Width();
        const auto unscrolledX = [this](std::size_t place) { return XOf(place) + scrolled_; };
        // Scrolls no further than needed: with edges at 0 and 100 and the caret at 130, a scroll
        // of 0 becomes 30.
        wanted = Clamp(scrolled_, unscrolledX(caret_) - right, unscrolledX(caret_) - left);
        // After a deletion, this pulls the text back so that no gap opens behind its end.
        wanted = std::min(wanted, unscrolledX(text_.size()) - right);
    }
    // Only the difference is applied, so the label returns to where it was once the wanted scroll
    // is 0.
    rect.SetAnchoredPosition(rect.AnchoredPosition() + Vec2(scrolled_ - wanted, 0));
    scrolled_ = wanted;
}

void TextField::Paint(Painter& painter, const Bounds& area) const {
    // The clip holds for the label too, until PaintOver.
    painter.PushClip({area.min + Vec2(kClipInset, 0), area.max - Vec2(kClipInset, 0)});
    // The return comes after the push, since PaintOver pops the clip in any case.
    if (!label || !text_.empty()) return;
    const Font font = FontOf(*label);
    // With no text, XOf(0) is the point the text is aligned to, and the placeholder is moved back
    // by the same share of its width.
    const float left = XOf(0) - font.Width(placeholder) * ShareOf(label->style.align);
    painter.Text(placeholder, {left, area.Centre().y - font.CapHeight() / 2}, font, theme::kMutedText.WithAlpha(0.7f));
}

void TextField::PaintOver(Painter& painter, const Bounds& area) const {
    if (label && IsEditing()) PaintSelection(painter, area);
    // The selection is painted within the clip, but the focus ring needs it gone, or its sides
    // would be cut off.
    painter.PopClip();
    if (IsEditing()) PaintShape(painter, area, {kClear, CornerRadius(), kFocusRingWidth, theme::kAccent});
}

void TextField::PaintSelection(Painter& painter, const Bounds& area) const {
    const float half = FontOf(*label).LineHeight() / 2;
    const auto band = [&](float from, float to) {
        return Bounds{{from, area.Centre().y - half}, {to, area.Centre().y + half}};
    };
    if (caret_ != mark_) {
        painter.Fill(band(XOf(std::min(caret_, mark_)), XOf(std::max(caret_, mark_))), theme::kAccent.WithAlpha(0.4f));
    } else if (std::fmod(Time().realNow - caretMovedAt_, kBlinkSeconds) < kBlinkSeconds * 0.6) {
        // Lit for the first 0.6 of each second since the caret last moved.
        painter.Fill(band(XOf(caret_), XOf(caret_) + kCaretWidth), theme::kAccent);
    }
}

void TextField::OnClick(const PointerEvent& event) {
    if (!interactable) return;
    // The click that starts an edit selects everything; a later one places the caret.
    if (IsEditing())
        MoveCaret(PlaceAt(event.position), false);
    else
        BeginEdit();
}

void TextField::OnDragBegin(const PointerEvent& event) {
    // Starts from where the pointer went down, not from where it had got to when the drag began,
    // so the selection misses nothing in between.
    if (IsEditing()) MoveCaret(PlaceAt(event.pressPosition), false);
}

void TextField::OnDrag(const PointerEvent& event) {
    if (IsEditing()) MoveCaret(PlaceAt(event.position), true);
}

void TextField::OnDisable() {
    // A field that is merely hidden reports its edit; one that dies with its scene has nobody left to tell.
    beingDestroyed_ = Owner().IsRunning() && IsEnabled();
    // The flag has to be set by now, as FinishEdit reads it to decide whether to raise onEndEdit.
    // It is cleared afterwards so that later edits are reported.
    EndEdit();
    beingDestroyed_ = false;
}

} // namespace jovra::ui
