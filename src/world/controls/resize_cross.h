#pragma once

#include "engine/core/object.h"

namespace jovra {

namespace ui {
class AnchoredRect;
} // namespace ui

/// The resize cross: sits over an object on the screen canvas. Its child 0 turns and mirrors with the object.
class SetUIObjectPos : public Component {
public:
    Ref<Object> trgObject;
    float lerpTime = 0.2f;
    bool isDetroying = false; ///< Set it to make the cross shrink away.
    float target = 1000;
    float start = 1; ///< Above 0, because a cross of size 0 removes itself.

    void OnStart() override;
    void OnFrame() override;

private:
    void SitOnTarget() const;

    double timeStartedLerping = 0;
};

/// An arm of the resize cross. Dragging it stretches the object along the arm, or evenly for a body part.
class SizerStretch : public Component {
public:
    /// How many canvas units a unit of an arm's length covers.
    static constexpr float kArmScale = 6;

    Ref<ui::AnchoredRect> mainRect;
    Ref<Object> mainObject; ///< The cross.
    float lerpTime = 0.2f;
    bool vertical = true;
    bool bothSides = false; ///< Scales evenly, by the finger's sideways movement, and keeps its own length.
    float target = 70;

    void OnStart() override;
    void OnFrame() override;

    void OnStretchStart();
    void OnStretch();
    void OnStretchEnd();
    void Close();

private:
    int Axis() const { return vertical ? 1 : 0; }
    float PulledLength(Vec2 travel) const;

    Ref<Object> trgObject;
    Vec2 mainRectStartPos; ///< The pixel where the stretch began.
    float startDist = 0;
    float startObjectDist = 0;
    bool isStreching = false;
    bool inverse = false;
    double timeStartedLerping = 0;
    float start = 0;
};

} // namespace jovra
