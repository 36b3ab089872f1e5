#pragma once

#include "engine/ui/label.h"

namespace jovra::ui {

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;

    Padding() = default;
    Padding(float all) : Padding(all, all) {}
    Padding(float sides, float ends) : Padding(sides, sides, ends, ends) {}
    Padding(float leftSide, float rightSide, float topEnd, float bottomEnd)
        : left(leftSide), right(rightSide), top(topEnd), bottom(bottomEnd) {}

    float Leading(int axis) const { return axis == 0 ? left : top; }
    float Total(int axis) const { return axis == 0 ? left + right : top + bottom; }
};

/// Tells the layout group above how to treat this object.
class LayoutElement : public Component {
public:
    /// Its weight in sharing out the room that the others of a row (x) or column (y) leave. With a weight it gets that
    /// share and nothing more; weights that add up to less than 1 leave room unused.
    Vec2 flexible{0};
    /// The group leaves it where it is anchored.
    bool ignored = false;
};

/// Makes the rectangle as large as its content: its label's text, or its layout group's children.
class SizeFitter : public Component {
public:
    bool width = false;
    bool height = false;
};

/// Places and sizes the active children of its object, every frame and before start callbacks.
class LayoutGroup : public Component {
public:
    float spacing = theme::kGap;
    Padding padding;

    virtual float NaturalLength(int axis) const = 0;
    /// Widths are settled before any height is asked for.
    virtual void Arrange(int axis) = 0;
};

/// A row, from the left, or a column, from the top. In a row that is too narrow, labels give way.
class Stack : public LayoutGroup {
public:
    bool vertical = false;
    Align along = Align::Start;
    Align across = Align::Centre;
    /// Makes every child as wide as the column, or as high as the row.
    bool stretch = false;

    float NaturalLength(int axis) const override;
    void Arrange(int axis) override;

private:
    /// Kept from frame to frame, so that laying out allocates nothing once the interface stands.
    const std::vector<Object*>& ManagedChildren() const;
    mutable std::vector<Object*> children_;
    std::vector<float> lengths_;
};

/// Rows of equal cells, as many in a row as fit, widened to fill it.
class Grid : public LayoutGroup {
public:
    Vec2 cellSize{200};

    float NaturalLength(int axis) const override;
    void Arrange(int axis) override;

private:
    int Columns() const;
};

/// Lays out `root` and all that is active below it now, for code that cannot wait for the end of the frame.
void ResolveLayout(Object& root);

} // namespace jovra::ui
