/*
 * Draws the tree of objects under a canvas and finds which of them lie under a pixel. Painting and
 * hit-finding walk the tree in the same order, parent before children and siblings in turn, so
 * reversing the hits puts the front one first. Both walks pass over inactive children and stop at
 * a nested canvas. Attaching a canvas enters it in the shared `Interface` list and detaching takes
 * it out again. The conversions go through the main camera for a world canvas and hand pixels back
 * unchanged for a screen canvas.
 */
#include "engine/ui/canvas.h"

#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/render/screen.h"
#include "engine/ui/interface.h"
#include "engine/ui/widget.h"

namespace jovra::ui {
namespace {

bool IsFlat(const Object& object) {
    return object.WorldScale().x == 0 || object.WorldScale().y == 0;
}

/// A canvas within a canvas looks after itself.
bool BelongsToParentsCanvas(const Object& child) {
    return child.IsActive() && !child.Has<Canvas>();
}

// `opacity` is passed by value, so what an object's widgets multiply into it reaches its
// descendants but not its siblings: a widget at 0.5 below another at 0.5 is drawn at 0.25.
void PaintTree(Painter& painter, const Object& object, float opacity) {
    if (IsFlat(object)) return;
    const Ref<AnchoredRect> rect = object.Get<AnchoredRect>();
    const Bounds area = rect ? rect->LocalBounds() : Bounds{};
    const Affine pose = Affine::Of(painter.PoseOf(object));

    // Gathered over all the object's widgets before any is painted, since each of them can affect
    // the whole object.
    bool clips = false;
    ForEachWidget(object, [&](const Widget& widget) {
        opacity *= widget.Opacity();
        clips |= widget.ClipsChildren();
    });
    // `layer` is a pointer to `Widget::Paint` or `Widget::PaintOver`. Transform and opacity are
    // set on each call because painting the children in between leaves the painter with theirs.
    const auto paint = [&](auto layer) {
        painter.SetTransform(pose);
        painter.SetOpacity(opacity);
        ForEachWidget(object, [&](const Widget& widget) { (widget.*layer)(painter, area); });
    };

    paint(&Widget::Paint);
    // Pushed after the object's own `Paint`, which is therefore not cut, and popped after
    // `PaintOver`, which is cut along with the children.
    if (clips) painter.PushClip(area);
    for (const Object& child : object.Children())
        if (BelongsToParentsCanvas(child)) PaintTree(painter, child, opacity);
    paint(&Widget::PaintOver);
    if (clips) painter.PopClip();
}

void CollectHits(Object& object, Vec2 point, std::vector<Ref<Object>>& hits) {
    const Ref<AnchoredRect> rect = object.Get<AnchoredRect>();
    const bool inside = rect && rect->Contains(point);
    bool clips = false;
    bool takesTouches = false;
    ForEachWidget(object, [&](const Widget& widget) {
        clips |= widget.ClipsChildren();
        takesTouches |= widget.takesTouches;
    });
    // A clipping object hides what sticks out of it, so a miss drops the whole branch. Without
    // clipping the walk goes on, because a child may reach beyond its parent. An object with no
    // rectangle counts as missed.
    if (clips && !inside) return;
    if (takesTouches && inside) hits.emplace_back(object);
    for (Object& child : object.Children())
        if (BelongsToParentsCanvas(child)) CollectHits(child, point, hits);
}

} // namespace

void Canvas::FitScreen() {
    if (space != DrawSpace::Screen) return;
    const Vec2 screen = ScreenSize();
    // The smaller ratio makes the whole reference area fit, and the other axis gets the spare
    // room. A reference of 1000 x 500 on a screen of 2000 x 1500 gives min(2, 3) = 2 and a canvas
    // of 1000 x 750 units.
    const float scale = std::min(screen.x / referenceResolution.x, screen.y / referenceResolution.y);
    // A screen of zero size gives a scale of 0, by which the size below cannot be divided. The
    // earlier pose and size are then kept.
    if (!IsFinite(scale) || scale <= 0) return;
    Owner().SetLocalPose({.position = Vec3(screen / 2.f, 0), .scale = Vec3(scale, scale, 1)});
    RectOf(*this).SetSize(screen / scale);
}

Vec2 Canvas::ScreenToWorld(Vec2 pixels) const {
    // With no main camera a world canvas falls back to treating pixels as world positions.
    const Ref<Camera> camera = space == DrawSpace::World ? Camera::Main() : nullptr;
    return camera ? camera->ScreenToWorld(pixels) : pixels;
}

Vec2 Canvas::WorldToScreen(Vec2 world) const {
    const Ref<Camera> camera = space == DrawSpace::World ? Camera::Main() : nullptr;
    return camera ? camera->WorldToScreen(world) : world;
}

std::vector<Ref<Object>> Canvas::Raycast(Vec2 pixels) const {
    std::vector<Ref<Object>> hits;
    CollectHits(Owner(), ScreenToWorld(pixels), hits);
    std::ranges::reverse(hits);
    return hits;
}

void Canvas::Paint(Painter& painter) {
    painter.SetLit(false);
    PaintTree(painter, Owner(), 1);
}

void Canvas::OnAttach() {
    Drawable::OnAttach();
    Use<Interface>().canvases_.emplace_back(*this);
    FitScreen();
}

void Canvas::OnDetach() {
    Drawable::OnDetach();
    RemoveFirst(Use<Interface>().canvases_, Ref<Canvas>(*this));
}

Vec2 ScreenToLocal(const Object& element, Vec2 pixels) {
    const Ref<Canvas> canvas = element.GetAbove<Canvas>();
    return element.PointToLocal(canvas ? canvas->ScreenToWorld(pixels) : pixels);
}

Vec2 LocalToScreen(const Object& element, Vec2 local) {
    const Ref<Canvas> canvas = element.GetAbove<Canvas>();
    const Vec2 world = element.PointToWorld(local);
    return canvas ? canvas->WorldToScreen(world) : world;
}

} // namespace jovra::ui
