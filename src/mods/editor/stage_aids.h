#pragma once

#include "engine/render/drawable.h"
#include "engine/ui/widget.h"

namespace jovra {

/// Makes the label on its object name the mod, and the body part being edited.
class StageCaption : public Component {
public:
    std::string emptyText;

    void OnFrame() override;
};

/// Graph paper behind the stage, with a strong line at every unit.
class StageGrid : public Drawable {
public:
    void Paint(Painter& painter) override;
};

/// As a child of the head, frames its eye pixels: inverted alone, a black and white eye looks much as it did.
class EyeMarks : public Drawable {
public:
    Color color;

    void Paint(Painter& painter) override;
};

/// Keeps a handle, or the line on its object, as large on the screen at any zoom. It is authored in screen canvas
/// units.
class KeepScreenSize : public Component {
public:
    float lineWidth = 4;

    void OnStart() override { OnLateFrame(); }
    void OnLateFrame() override;
};

/// A point to drag on the world canvas. Handles answer to a wider area than they show, so where several lie under a
/// finger, the nearest one gets the drag, and of several on one spot the one drawn on top.
class StageHandle : public ui::Widget {
public:
    Event<const ui::PointerEvent&> onBeginDrag, onDrag, onEndDrag;

    StageHandle() { takesTouches = true; }

    ui::Drags WantedDrags() const override { return ui::Drags::All; }
    void OnDragBegin(const ui::PointerEvent& finger) override;
    void OnDrag(const ui::PointerEvent& finger) override;
    void OnDragEnd(const ui::PointerEvent& finger) override;

private:
    Ref<StageHandle> nearest_;
};

} // namespace jovra
