#pragma once

#include "mods/editor/colliders/collider_editor.h"

// The editors of boxes, circles and capsules: one design, in which the shape is a rectangle with four handles.

namespace jovra {

class ColliderOutline;
class ShapeSettings;

/// The rectangle. Dragging a handle resizes it from that side, and the opposite side stays put. The collider's offset
/// stays its middle meanwhile, so that a save with another finger writes what is shown.
class ShapeResizer : public ColliderPreview {
public:
    Ref<ShapeSettings> colliderSettings;
    Ref<Collider> collider;
    Ref<ColliderOutline> outline;

    void Up();

    /// The size of the collider's rectangle, in the units of its object.
    virtual Vec2 Size() const = 0;
    /// Sides below the smallest are raised to it.
    void Resize(Vec2 size);

    void OnStart() override;
    void OnFrame() override;

protected:
    /// In world canvas units.
    explicit ShapeResizer(float smallestSide) : smallestSide_(smallestSide) {}

    /// `side` is the handle's direction from the middle of the rectangle.
    void StartDrag(Vec2 side);
    void Drag(Vec2 side, const ui::PointerEvent& finger);

    virtual void Write(Vec2 size) = 0;
    /// What a handle's outward movement adds to the size.
    virtual Vec2 Growth(Vec2 outward) const { return outward; }

private:
    void FollowCollider();
    Vec2 CanvasUnitsPerLocalUnit() const;

    float smallestSide_;
    Vec2 startSize_;
    Vec2 heldSide_;  ///< Of the side that stays put, from the middle; zero while no handle is held.
    Vec2 heldPoint_; ///< The middle of that side, in the units of the collider's object.
};

class BoxColliderPreviewResizer : public ShapeResizer {
public:
    BoxColliderPreviewResizer() : ShapeResizer(5) {}

    void StartDragTopRight() { StartDrag({1, 1}); }
    void StartDragTopLeft() { StartDrag({-1, 1}); }
    void StartDragBottomLeft() { StartDrag({-1, -1}); }
    void StartDragBottomRight() { StartDrag({1, -1}); }
    void TopRight(const ui::PointerEvent& finger) { Drag({1, 1}, finger); }
    void TopLeft(const ui::PointerEvent& finger) { Drag({-1, 1}, finger); }
    void BottomLeft(const ui::PointerEvent& finger) { Drag({-1, -1}, finger); }
    void BottomRight(const ui::PointerEvent& finger) { Drag({1, -1}, finger); }

    Vec2 Size() const override;

private:
    void Write(Vec2 size) override;
};

/// Round shapes have their handles in the middles of the rectangle's edges.
class RoundResizer : public ShapeResizer {
public:
    RoundResizer() : ShapeResizer(20) {}

    void StartDragRight() { StartDrag({1, 0}); }
    void StartDragLeft() { StartDrag({-1, 0}); }
    void StartDragBottom() { StartDrag({0, -1}); }
    void StartDragTop() { StartDrag({0, 1}); }
    void Right(const ui::PointerEvent& finger) { Drag({1, 0}, finger); }
    void Left(const ui::PointerEvent& finger) { Drag({-1, 0}, finger); }
    void Bottom(const ui::PointerEvent& finger) { Drag({0, -1}, finger); }
    void Top(const ui::PointerEvent& finger) { Drag({0, 1}, finger); }
};

class CircleColliderPreviewResizer : public RoundResizer {
public:
    Vec2 Size() const override;

private:
    void Write(Vec2 size) override;
    Vec2 Growth(Vec2 outward) const override { return Vec2(outward.x + outward.y); }
};

class CapsuleColliderPreviewResizer : public RoundResizer {
public:
    Vec2 Size() const override;

private:
    void Write(Vec2 size) override;
};

/// The offset and the size as text fields.
class ShapeSettings : public ColliderPanel {
public:
    Ref<ui::TextField> inputFieldX;
    Ref<ui::TextField> inputFieldY;
    Vec2 position;
    Vec2 size; ///< Of the rectangle: a circle's diameter.
    Ref<ShapeResizer> preview;

    void Connect(const Ref<Collider>& collider, const Ref<ColliderPreview>& colliderPreview) override;

    /// From the collider to the fields.
    void SetValue();
    /// The same, and to `position` and `size`.
    void GetData();
    /// From the fields to `position` and `size`. It stops at a text that is no number, and keeps the old values.
    void GetValue();
    /// From those to the collider.
    void SetCollider();

private:
    virtual void ShowSize(Vec2 shown) = 0;
    virtual std::optional<Vec2> ReadSize() const = 0;
};

class SetBoxColliderSettings : public ShapeSettings {
public:
    Ref<ui::TextField> inputFieldWidth;
    Ref<ui::TextField> inputFieldHeight;

private:
    void ShowSize(Vec2 shown) override;
    std::optional<Vec2> ReadSize() const override;
};

class SetCapsuleColliderSettings : public SetBoxColliderSettings {};

class SetCircleColliderSettings : public ShapeSettings {
public:
    Ref<ui::TextField> inputFieldRadius;

private:
    void ShowSize(Vec2 shown) override;
    std::optional<Vec2> ReadSize() const override;
};

} // namespace jovra
