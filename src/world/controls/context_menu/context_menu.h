#pragma once

#include "engine/audio/sound_clip.h"
#include "engine/core/object.h"

#include <span>

namespace jovra {

namespace ui {
class Label;
} // namespace ui

class CameraMovementForPhone;
class OpenConfirmation;

/// Describes one row of the context menu.
struct MenuButton {
    std::string name;
    std::string textOn;
    std::string textOff;
    Event<> func;
    Event<> checkFunc; ///< Run once when the row is made, to choose between the texts.
    std::string icon;  ///< A glyph of the icon font.
};

/// The label of a row, which shows one of two texts.
class ToggleText : public Component {
public:
    std::string textOn;
    std::string textOff;
    bool toggle = false;
    Ref<ui::Label> tex;

    void OnFrame() override;
};

/// On the screen canvas.
class MenusCloser : public Component {
public:
    /// Closes every context menu but the newest `substruct`.
    void CloseMenus(int substruct);
};

/// The pop-up menu of one object. Its actions work on `trg`, or on the touch controller's selection. They do nothing
/// while the menu is opening or closing, and close it when they have run.
class ContextMenu : public Component {
public:
    std::vector<MenuButton> buttons; ///< Shown for every target.
    MenuButton IgniteButton;
    std::vector<MenuButton> BreakableButton;
    std::vector<MenuButton> buttonsForWheels;
    std::vector<MenuButton> buttonsForLiving;
    std::vector<MenuButton> buttonsForVP;
    Ref<Object> defaultButton; ///< Template of a row; its child 0 carries a `ToggleText`.
    Ref<Object> trg;
    Ref<Object> origin; ///< What lay under the finger, which may be a welded part or a joint's pick object.
    Ref<Object> resizeCross;
    Ref<OpenConfirmation> saveConfirmation;
    float lerpTime = 0.2f;
    Ref<Object> FreezeEffect;
    Ref<Object> UnfreezeEffect;
    Ref<Object> GravityOn;
    Ref<Object> GravityOff;
    Ref<Object> DeleteEffect;
    Ref<Object> WeldEffect;
    Ref<Object> UnweldEffect;
    SoundClip mirrorSound;
    SoundClip noCollideSound;
    SoundClip breakableSound;
    SoundClip takeOffSound;
    bool isClosing = false;
    bool isMoving = true;

    void OnStart() override;
    void OnFrame() override;

    void Close();
    void AddButtons(std::span<MenuButton> records);

    /// Welds the selection to the target, or frees the welded part that was touched.
    void Parent();
    void Follow();
    void Freeze();
    void Gravity();
    void NoCollide();
    void Resize();
    void Ignite();
    void Breakable();
    void Active();
    /// Keeps a gun, thrower, spray or pulse emitter firing, or stops it.
    void ActivationToggle();
    /// Gives the brakes of all the vehicles the opposite state of the target's.
    void EngageBreaks();
    void ReverseEngine();
    void Mirror();
    void Sit();
    void Walk();
    void StopAnimations();
    void TakeOff();
    void Remove();
    void Copy();
    /// Opens the save dialog on what a save would hold, and leaves the menu open until the dialog has saved.
    void SaveContext();
    /// Opens the gate editor on a chip.
    void OpenVPEditor();

    void ParentCheck();
    void FollowCheck();
    void FreezeCheck();
    void GravityCheck();
    void NoCollideCheck();
    void ResizeCheck();
    void IgniteCheck();
    void BreakableCheck();
    void ActivationToggleCheck();
    void EngageBreaksCheck();

private:
    /// Begins an action: false when it must do nothing; otherwise the menu closes.
    bool Accept();
    /// A menu works on the selection only when its object is one of the selected, so that a menu opened beside the
    /// selection never reaches into it.
    bool IsSelected(const Ref<Object>& object) const;
    /// The selection if it holds `object`, else `object` alone.
    std::vector<Ref<Object>> SubjectsOf(const Ref<Object>& object) const;
    std::vector<Ref<Object>> Subjects() const { return SubjectsOf(trg); }
    /// This menu's own row of that name.
    Ref<Object> Row(std::string_view name) const;
    void SetToggle(std::string_view name, bool on);

    void AddButtonsForTarget();
    void CloseIfCameraMoved();
    void ShrinkAway();
    void Weld() const;
    void Unweld() const;
    /// The part that was touched, which is what a weld is undone on.
    Ref<Object> TouchedPart() const { return origin ? origin : trg; }
    void Animate(int animationIndex);
    void SaveAs(const std::string& name);
    /// Plays an effect in the shape of an object, also while paused.
    static void playEffect(const Ref<Object>& effect, const Object& shape);
    static void Play(const SoundClip& sound);

    Ref<CameraMovementForPhone> cameraMovementForPhone;
    Ref<Object> container;
    Vec3 lastCamPos;
    Vec2 targetScale;
    Vec2 startScale;
    double timeStartedLerping = 0;
};

} // namespace jovra
