#pragma once

#include "mods/editor/pictures/image_picker.h"

// The switches of the edited object. Each shows its state when it starts, and changes it only when the player does.

namespace jovra {

class Properties;

class CanBurn : public Component {
public:
    Ref<ui::Toggle> toggle;
    Ref<Properties> selectedProperties;

    void OnValueChanged();

    void OnStart() override;
};

class CanFloat : public Component {
public:
    Ref<ui::Toggle> toggle;

    void OnValueChanged();

    void OnStart() override;
};

/// Whether the object glows when hot, and where: on the opaque pixels of the mask.
class AddGlowSettings : public Component {
public:
    Ref<ui::Toggle> toggle;
    Ref<ImagePicker> imagePicker; ///< Its object also carries its `IconPreview`.
    Ref<Properties> selectedProperties;

    void OnValueChanged();
    void SetTexture();

    void OnStart() override;
};

/// The handle of the grab point, on the world canvas.
class GrabTransformPreview : public Component {
public:
    using DragDelegate = Event<>;

    DragDelegate onGrabTransformDrag;

    void Drag();
};

/// Whether a human can take the object, and where the hand holds it. Living mods have no such point.
class AddGrabTransform : public Component {
public:
    Ref<Object> grabTransformPreview; ///< Template of the handle.
    Ref<Object> grabTransform;        ///< Template of the marker, which stays on the object.
    Ref<ui::Toggle> toggle;
    Ref<ui::TextField> inputFieldX;
    Ref<ui::TextField> inputFieldY;
    Ref<Object> thisGrabTransformPreview;
    Ref<Object> thisGrabTransform;
    Ref<Properties> selectedProperties;

    void OnToggleChanged();
    void AddGrabTransformPreview();
    /// Moves the marker to the handle.
    void SetInputFields();
    /// Moves both to the typed point.
    void SetPreviewPositon();

    void OnStart() override;
    void OnDestroy() override;

private:
    void RemoveGrabPoint();
    void ShowGrabPoint();
};

} // namespace jovra
