#pragma once

#include "engine/core/color.h"
#include "engine/core/object.h"

namespace jovra {

namespace ui {
class Button;
class Label;
} // namespace ui

/// Plays the interface's click.
void PlayClick();

/// Bound to buttons.
class UIButtonSound : public Component {
public:
    void Play() { PlayClick(); }
};

/// A popup that grows from nothing when it starts, and shrinks and removes itself when closed.
class ScalingPopup : public Component {
public:
    float lerpTime = 0.3f;

    void Close();
    bool IsClosing() const { return isClosing_; }

    void OnStart() override;
    void OnFrame() override;

protected:
    explicit ScalingPopup(Vec3 openScale) : targetScale_(openScale) {}

private:
    Vec3 startScale_{};
    Vec3 targetScale_;
    double timeStartedLerping_ = 0;
    bool isClosing_ = false;
};

/// The popup of tutorials, information cards and dialogs.
class Tutorial : public ScalingPopup {
public:
    Tutorial() : ScalingPopup(Vec3(1)) {}
};

/// Opens an information popup.
class ShowInfo : public Component {
public:
    Ref<Object> infoTutorial;
    bool firstChild = false; ///< Set: under the screen canvas itself. Else under the canvas's first child.

    void Open();
};

/// Tells `OpenConfirmation` the parts of a dialog template.
class ConfirmationWindowLinks : public Component {
public:
    Ref<ui::Button> confirmationButton;
    Ref<ui::Button> noConfirmationButton;
    Ref<ui::Label> confirmationText;
};

/// Asks yes or no before an action. Each `Open` makes a new dialog, which is answered once.
class OpenConfirmation : public Component {
public:
    Ref<Object> confirmationObject;
    Ref<Object> confirmationContainer; ///< Set: the dialog goes under the screen canvas. Else under its first child.
    std::string confirmationText;      ///< Empty keeps the template's own text.
    Event<> confirmEvent;
    Event<> closeConfirmEvent;

    /// Returns the new dialog.
    Object& Open();
};

/// The toast line. Its object carries a `UISmoothSlide` and a label.
class ShowDebugText : public Component {
public:
    void Log(std::string text);
    void Log(std::string text, Color color);

    void OnStart() override;

private:
    Task CloseLater();

    Color defaultColor_;
};

/// Marks the object that gathers log lines.
class LogsHistory : public Component {};

/// What a name field holds once its edit ends: only the letters, digits and spaces of `typed`, at most twenty of them,
/// without spaces at its ends; `fallback` when nothing is left.
std::string FinishedName(std::string_view typed, std::string_view fallback = "Untitled");

/// Keeps the text field on its object to a name that is safe in a file name.
class InputFieldFoolTest : public Component {
public:
    std::string defaultText = "Untitled";

    /// For the field's change event.
    void Set();
    /// For its end of edit, after which the name has no spaces at its ends.
    void EndSet();
};

} // namespace jovra
