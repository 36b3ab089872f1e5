#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

#include <string>
#include <vector>

namespace jovra::ui {

class Label;
class TextField;

/// The game's own keyboard, for a finger on a screen whose system shows none. It types into the field that is being
/// edited, from a canvas of its own over everything else, and lies along the bottom unless the field is down there.
class ScreenKeyboard : public Component {
public:
    /// Opens one for `field`; the interface closes it when the edit ends.
    static Object& Open(TextField& field);

    bool IsShifted() const { return shifted_; }
    bool ShowsSymbols() const { return symbols_; }

private:
    void Build(Object& canvas, bool atTop);
    void TypeKey(std::size_t key);
    void Type(const std::string& text);
    void Backspace();
    void Paste();
    void Done();
    void Shift();
    void SwitchPage();
    void Relabel();

    std::vector<Ref<Label>> keys_;
    Ref<Label> pageLabel_;
    bool shifted_ = false;
    bool symbols_ = false;
};

} // namespace jovra::ui
