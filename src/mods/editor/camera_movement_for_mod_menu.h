#pragma once

#include "engine/core/object.h"
#include "engine/input/touch.h"

#include <optional>

namespace jovra {

/// The editor's viewport, on its camera. One finger pans the stage or picks a body part, and two zoom.
class CameraMovementForModMenu : public Component {
public:
    Ref<Object> canvasContainer; ///< What panning moves: the camera's child 0, with the stage and the world canvas.
    float minZoom = 0.1f;
    float maxZoom = 5;
    float scrollSensitivity = 0.1f;
    Ref<Object> selectedObject; ///< The body part under a finger, which becomes the edited one if that lifts unmoved.
    Ref<Object> selectedObjectRoot;
    /// Where the living root glides to, not counting the pan.
    std::optional<Vec2> targetPos;

    /// Takes a new living mod, and makes its head the edited part.
    void Adopt(Object& root);
    /// Makes a body part the edited one, and glides it to the middle of the stage.
    void Select(Object& part);

    /// Eases the zoom so that every sprite on and below `object` shows between the tool panels.
    void ZoomToFit(Object& object);
    void ZoomTo(float size) { wantedSize_ = Clamp(size, minZoom, maxZoom); }
    void Recentre();

    /// One step of a pinch.
    void Zoom();
    bool IsPointerOverUIObject() const;

    void OnFrame() override;

private:
    void Pan(const Touch& touch);
    void Pick(const Touch& touch);
    Ref<Object> PartAt(Vec2 point) const;
    void DropCandidate();
    void SetSize(float size);
    void Glide();

    std::optional<float> wantedSize_;
    Vec2 startMousePos_;
    Vec2 startCanvasPos_;
    bool canMoveCamera_ = false;
    bool wasZoommed_ = false;
};

/// The one on the editor's camera.
CameraMovementForModMenu& Viewport();

} // namespace jovra
