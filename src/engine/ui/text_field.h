#pragma once

#include "engine/input/input.h"
#include "engine/ui/controls.h"

namespace jovra::ui {

/// One line of editable text, in UTF-8. A click begins an edit with all of the text selected; Enter, Escape or a press
/// anywhere else ends it.
class TextField : public Control {
public:
    Event<const std::string&> onChange;
    Event<const std::string&> onEndEdit;
    /// A child that holds exactly the field's text.
    Ref<Label> label;
    /// Shown while the field is empty.
    std::string placeholder;

    const std::string& Text() const { return text_; }
    void SetText(std::string text);
    void SetTextSilently(std::string text);

    bool IsEditing() const;
    void BeginEdit();
    void EndEdit();
    /// Does what the keystroke does in an edit.
    void Type(const Keystroke& keystroke);

    void Paint(Painter& painter, const Bounds& area) const override;
    void PaintOver(Painter& painter, const Bounds& area) const override;
    Drags WantedDrags() const override { return IsEditing() ? Drags::Spare : Drags::None; }
    void OnClick(const PointerEvent& event) override;
    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDisable() override;

private:
    friend class Interface;

    void FinishEdit();
    void Press(KeyPress press);
    void ReplaceSelection(std::string_view replacement);
    void MoveCaret(std::size_t to, bool select);
    std::size_t PlaceAt(Vec2 pixels) const;
    float XOf(std::size_t place) const;
    void KeepCaretInView();
    void PaintSelection(Painter& painter, const Bounds& area) const;

    std::string text_;
    /// Places are byte offsets between characters; the selection runs from the mark to the caret.
    std::size_t caret_ = 0;
    std::size_t mark_ = 0;
    float scrolled_ = 0;
    double caretMovedAt_ = 0;
    bool beingDestroyed_ = false;
};

} // namespace jovra::ui
