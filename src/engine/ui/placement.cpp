/*
 * Turns an anchor, an inset and a size into rectangle settings, and marks the object so that a
 * layout group above leaves it alone. Lengths go through Resize, which keeps the size fitter in
 * step with them.
 */
#include "engine/ui/placement.h"

#include "engine/ui/layout.h"

namespace jovra::ui::detail {

void Place(Object& object, Anchor anchor, Vec2 inset, Vec2 size) {
    AnchoredRect& rect = RectOf(object);
    const Vec2 kept = rect.WantedSize();
    rect.SetAnchors(anchor.min, anchor.max);
    rect.SetPivot((anchor.min + anchor.max) / 2.f);
    rect.SetSize(kept);

    Vec2 position(0);
    for (const int axis : {0, 1}) {
        if (anchor.min[axis] == anchor.max[axis])
            position[axis] = anchor.min[axis] == 1 ? -inset[axis] : inset[axis];
        else
            size[axis] = kept[axis];
    }
    // On a spanned axis this passes the kept length, which also switches off a fitter there.
    // SetBeyondAnchors must come afterwards: an inset of 10 makes the rectangle 20 shorter than
    // the span, 10 at each end.
    Resize(object, size);
    rect.SetAnchoredPosition(position);
    for (const int axis : {0, 1})
        if (anchor.min[axis] != anchor.max[axis]) rect.SetBeyondAnchors(axis, -2 * inset[axis]);
    object.GetOrAdd<LayoutElement>().ignored = true;
}

void Resize(Object& object, Vec2 size) {
    for (const int axis : {0, 1}) {
        if (size[axis] == kKeep) continue;
        const bool fits = size[axis] == kFit;
        if (fits || object.Has<SizeFitter>()) {
            auto& fitter = object.GetOrAdd<SizeFitter>();
            (axis == 0 ? fitter.width : fitter.height) = fits;
        }
        if (!fits) RectOf(object).SetLength(axis, size[axis]);
    }
}

void Flex(Object& object, float weight) {
    object.GetOrAdd<LayoutElement>().flexible = Vec2(weight);
}

} // namespace jovra::ui::detail
