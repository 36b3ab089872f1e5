#pragma once

#include "engine/core/color.h"
#include "engine/core/object.h"

#include <glm/vec4.hpp>

namespace jovra {

class Animator;
namespace ui {
class AnchoredRect;
class LayoutElement;
} // namespace ui

/// Eases something of an interface element between its authored rest value and an open value, on real time.
class Tween : public Component {
public:
    float lerpTime = 0; ///< Seconds. Counts only with `customLerpSpeed`; else `GlobalSetting::menuLerpTime` does.
    bool customLerpSpeed = false;
    Ref<Animator> animator; ///< Optional: its bool "Toggle" flips with each `Toggle`.
    bool deactivate = false;
    bool hold = false; ///< While set, `Open`, `Close` and `Toggle` do nothing.

    void Open();
    void Close();
    void Toggle();

    /// Open or on its way there.
    bool IsOpen() const { return !Same(target_, rest_); }

    void OnStart() override { TakeRestValue(); }

protected:
    /// Up to four eased numbers.
    using Value = glm::vec4;

    explicit Tween(float exponent) : exponent_(exponent) {}

    virtual Value Read() const = 0;
    virtual void Write(Value value) = 0;
    virtual Value OpenValue(Value rest) const = 0;
    virtual void OnRestValueTaken() {}
    virtual void OnAimed(bool /*opening*/) {}

    void TakeRestValue();
    bool IsAtRest() const { return Same(Read(), rest_); }
    bool HasArrived() const { return arrived_; }
    void Advance();

private:
    void Aim(bool open);

    float exponent_;
    Value rest_{};
    Value start_{};
    Value target_{};
    double timeStartedLerping_ = 0;
    bool hasRestValue_ = false;
    bool arrived_ = true;
    bool toggle_ = true;
};

/// Slides a panel by `targetPos`.
class UISmoothSlide : public Tween {
public:
    Vec2 targetPos;
    Ref<ui::AnchoredRect> rectTransform;     ///< The panel; its own object's when not set.
    std::vector<Ref<Object>> deactivateList; ///< With `deactivate`: hidden while the panel is at rest.
    bool isMoving = false;

    UISmoothSlide() : Tween(0.3f) {}

    void OnLateFrame() override;

private:
    Value Read() const override;
    void Write(Value value) override;
    Value OpenValue(Value rest) const override { return rest + Value(targetPos, 0, 0); }
    void OnRestValueTaken() override { ShowList(false); }
    void OnAimed(bool opening) override;

    void ShowList(bool shown);
};

/// A tween that can hide an object for as long as it is at rest.
class HidingTween : public Tween {
public:
    Ref<Object> deactivatedObject; ///< Hidden only when both `deactivate` and `deactivateOnClose` are set.
    bool deactivateOnClose = false;

    void OnFrame() override;

protected:
    using Tween::Tween;

private:
    void OnRestValueTaken() override;

    double hidesFrom_ = 0;
};

/// Fades the image on its object to `targetColor`.
class UISmoothColor : public HidingTween {
public:
    Color targetColor;

    UISmoothColor() : HidingTween(0.5f) {}

private:
    Value Read() const override;
    void Write(Value value) override;
    Value OpenValue(Value rest) const override;
};

/// Grows a layout element's flexible width and height by `targetPos`.
class UISmoothLayout : public HidingTween {
public:
    Ref<ui::LayoutElement> element;
    Vec2 targetPos;

    UISmoothLayout() : HidingTween(0.5f) {}

private:
    Value Read() const override;
    void Write(Value value) override;
    Value OpenValue(Value rest) const override { return rest + Value(targetPos, 0, 0); }
};

/// Grows a rectangle by `targetSize`.
class SmoothOpen : public HidingTween {
public:
    Ref<ui::AnchoredRect> rectTransform; ///< Its own object's when not set.
    Vec2 targetSize;

    SmoothOpen() : HidingTween(1) {}

    void OnCreate() override { TakeRestValue(); }

private:
    Value Read() const override;
    void Write(Value value) override;
    Value OpenValue(Value rest) const override { return rest + Value(targetSize, 0, 0); }
};

} // namespace jovra
