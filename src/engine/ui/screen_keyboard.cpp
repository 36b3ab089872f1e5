/*
 * Builds a keyboard on a canvas of its own and turns its clicks into text or key presses for the
 * field that has the focus. Keys that type are known by a running number, row by row, and TypeKey
 * and Relabel both turn that number into a character from the current page and shift state. The
 * field is looked up at each press and not stored, so with no field in focus a press types
 * nothing.
 */
#include "engine/ui/screen_keyboard.h"

#include "engine/render/screen.h"
#include "engine/ui/builders.h"
#include "engine/ui/interface.h"

#include <array>

namespace jovra::ui {
namespace {

/// The three rows of keys that type, as letters and as figures. Each row has as many keys on both pages.
constexpr std::array<std::string_view, 3> kLetters{"qwertyuiop", "asdfghjkl", "zxcvbnm"};
// TypeKey and Relabel index these rows by the lengths of kLetters, so a shorter row here would be
// read past its end.
constexpr std::array<std::string_view, 3> kSymbols{"1234567890", "@#&*-+=()", "_.,!?'/"};

constexpr float kRowHeight = theme::kControlSize + 8;
constexpr float kKeyGap = 12;
// Three rows of characters and the bottom row, the gaps between them, and a margin above and
// below.
constexpr float kHeight = 4 * kRowHeight + 3 * kKeyGap + 2 * theme::kMargin;

/// A key that is wider than a letter, as a share of a letter's width.
constexpr float kWideKey = 1.5f;
constexpr float kSpaceBar = 5;

Object& AddKeyRow(Object& column) {
    return Sized(AddRow(column, {.spacing = kKeyGap, .across = Align::Centre}), kFit, kRowHeight);
}

Button& AddKey(Object& row, const std::string& text, float width = 1, Tone tone = Tone::Plain) {
    Button& key = Flex(AddButton(row, text, {.tone = tone}), width);
    // The width is fixed at 0 because the weight alone decides it; this also switches off fitting
    // to the text, if the button came with it.
    Sized(key, 0, kRowHeight);
    return key;
}

Button& AddGlyphKey(Object& row, const std::string& name, const std::string& glyph, float width,
                    Tone tone = Tone::Plain) {
    Button& key = Flex(AddBlankButton(row, name, {0, kRowHeight}, tone), width);
    MakeRow(key, {.along = Align::Centre});
    AddIcon(key, glyph);
    return key;
}

// Only a to z have a shifted form, so figures and signs come back unchanged.
std::string Character(std::string_view row, std::size_t index, bool shifted) {
    const char c = row[index];
    return std::string(1, shifted && c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c);
}

} // namespace

Object& ScreenKeyboard::Open(TextField& field) {
    Object& overlay = AddScreenCanvas({}, "Keyboard", theme::kKeyboardOrder);
    const Ref<Canvas> canvas = overlay.Get<Canvas>();
    // Sharing the field's reference resolution keeps the keys in scale with the interface they
    // serve.
    if (const Ref<Canvas> home = field.Owner().GetAbove<Canvas>())
        canvas->referenceResolution = home->referenceResolution;
    canvas->FitScreen();

    // The field must stay in sight while it is typed into.
    const Bounds area = RectOf(field).LocalBounds();
    // Screen y grows upward, so the lower corner gives the field's bottom. On a screen 1080 high,
    // a field whose bottom is at 300 lies below 540 and sends the keyboard to the top.
    const float fieldBottom = LocalToScreen(field.Owner(), area.min).y;
    const bool atTop = fieldBottom < ScreenSize().y / 2;
    overlay.Add<ScreenKeyboard>().Build(overlay, atTop);
    ResolveLayout(overlay);
    return overlay;
}

void ScreenKeyboard::Build(Object& canvas, bool atTop) {
    // The edge anchors span the width, so Place ignores kFit there and only the height counts.
    Image& panel = Place(AddPanel(canvas, "Keys"), atTop ? kTopEdge : kBottomEdge, Vec2(0), Vec2(kFit, kHeight));
    panel.shape.fill = theme::kWindow;
    Object& column = MakeColumn(panel, {.spacing = kKeyGap, .padding = Padding(theme::kMargin)});

    std::size_t index = 0;
    for (std::size_t row = 0; row < kLetters.size(); ++row) {
        Object& keys = AddKeyRow(column);
        // The middle row is indented by half a key, and the last is held between shift and backspace.
        if (row == 1) Flex(AddSpacer(keys), kWideKey / 3);
        // Two wide keys and seven letters weigh 2 * 1.5 + 7 = 10, the same as the ten keys of the
        // first row and the nine of the second with its two spacers of 0.5.
        if (row == 2)
            AddGlyphKey(keys, "Shift", "apple-keyboard-shift", kWideKey)
                .onClick.Subscribe(*this, &ScreenKeyboard::Shift);
        for (std::size_t column = 0; column < kLetters[row].size(); ++column) {
            Button& key = AddKey(keys, Character(kLetters[row], column, false));
            // The key is bound to its number and not to a character, so switching page or shift
            // needs no new subscription. Here q is 0, a is 10 and z is 19.
            key.onClick.Subscribe(*this, &ScreenKeyboard::TypeKey, index++);
            // Labels are stored in the order of the numbers, which Relabel relies on.
            keys_.push_back(key.Owner().GetBelow<Label>());
        }
        if (row == 1) Flex(AddSpacer(keys), kWideKey / 3);
        if (row == 2)
            AddGlyphKey(keys, "Backspace", "backspace", kWideKey).onClick.Subscribe(*this, &ScreenKeyboard::Backspace);
    }

    Object& bottom = AddKeyRow(column);
    Button& page = AddKey(bottom, "123", kWideKey);
    page.onClick.Subscribe(*this, &ScreenKeyboard::SwitchPage);
    pageLabel_ = page.Owner().GetBelow<Label>();
    AddGlyphKey(bottom, "Paste", "content-paste", kWideKey).onClick.Subscribe(*this, &ScreenKeyboard::Paste);
    AddKey(bottom, "Space", kSpaceBar).onClick.Subscribe(*this, &ScreenKeyboard::Type, std::string(" "));
    AddKey(bottom, "Done", 2 * kWideKey, Tone::Accent).onClick.Subscribe(*this, &ScreenKeyboard::Done);
}

void ScreenKeyboard::TypeKey(std::size_t key) {
    // `first` is the number of the row's first key. Key 12 is past row 0, which holds 0 to 9, so
    // it is place 2 of row 1: d, or & on the other page.
    for (std::size_t row = 0, first = 0; row < kLetters.size(); first += kLetters[row++].size())
        if (key >= first && key < first + kLetters[row].size())
            return Type(Character(symbols_ ? kSymbols[row] : kLetters[row], key - first, shifted_));
}

void ScreenKeyboard::Type(const std::string& text) {
    if (const Ref<TextField> field = Use<Interface>().FocusedField()) field->Type(text);
    // Shift holds for one letter.
    if (shifted_) Shift();
}

// Sent as a key press, so the field applies its own rules for a selection; shift stays as it is.
void ScreenKeyboard::Backspace() {
    if (const Ref<TextField> field = Use<Interface>().FocusedField()) field->Type(KeyPress{Key::Backspace});
}

void ScreenKeyboard::Paste() {
    if (const Ref<TextField> field = Use<Interface>().FocusedField()) field->Type(KeyPress{Key::Paste});
}

void ScreenKeyboard::Done() {
    if (const Ref<TextField> field = Use<Interface>().FocusedField()) field->EndEdit();
}

void ScreenKeyboard::Shift() {
    shifted_ = !shifted_;
    Relabel();
}

void ScreenKeyboard::SwitchPage() {
    // Shift is dropped with the page, so coming back to the letters starts with small ones.
    symbols_ = !symbols_;
    shifted_ = false;
    Relabel();
}

void ScreenKeyboard::Relabel() {
    std::size_t index = 0;
    for (std::size_t row = 0; row < kLetters.size(); ++row)
        for (std::size_t column = 0; column < kLetters[row].size(); ++column)
            if (const Ref<Label>& label = keys_[index++])
                label->text = Character(symbols_ ? kSymbols[row] : kLetters[row], column, shifted_);
    // The key names the page it leads to, not the one that shows.
    if (pageLabel_) pageLabel_->text = symbols_ ? "abc" : "123";
}

} // namespace jovra::ui
