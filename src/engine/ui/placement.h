#pragma once

#include "engine/ui/anchored_rect.h"

namespace jovra::ui {

/// An object, given as itself or by any of its components.
class Node {
public:
    Node(Object& object) : object_(&object) {}
    Node(const Component& component) : object_(&component.Owner()) {}
    template <class T>
    Node(const Ref<T>& reference) : Node(*reference) {}

    /// As a parent: what is built becomes a template of its own.
    static constexpr Node Template() { return {}; }

    Object* Get() const { return object_; }
    Object& operator*() const { return *object_; }
    Object* operator->() const { return object_; }

private:
    constexpr Node() = default;

    Object* object_ = nullptr;
};

inline constexpr Node kTemplate = Node::Template();

/// A corner, side or centre of the parent, or, where the two differ, a span to stretch over.
struct Anchor {
    Vec2 min;
    Vec2 max = min;
};

inline constexpr Anchor kTopLeft{{0, 1}}, kTop{{0.5f, 1}}, kTopRight{{1, 1}};
inline constexpr Anchor kLeft{{0, 0.5f}}, kCentre{{0.5f, 0.5f}}, kRight{{1, 0.5f}};
inline constexpr Anchor kBottomLeft{{0, 0}}, kBottom{{0.5f, 0}}, kBottomRight{{1, 0}};
inline constexpr Anchor kTopEdge{{0, 1}, {1, 1}}, kBottomEdge{{0, 0}, {1, 0}};
inline constexpr Anchor kLeftEdge{{0, 0}, {0, 1}}, kRightEdge{{1, 0}, {1, 1}};
inline constexpr Anchor kFill{{0, 0}, {1, 1}};

/// In place of a length: as long as the content needs, or as it is now.
inline constexpr float kFit = -1;
inline constexpr float kKeep = -2;

namespace detail {
void Place(Object& object, Anchor anchor, Vec2 inset, Vec2 size);
void Resize(Object& object, Vec2 size);
void Flex(Object& object, float weight);
} // namespace detail

/// Anchors it, with its pivot at the anchor. `inset` counts inward from the parent's edges (so a negative one lies
/// outside), right and up from a centre, and is the margin at both ends of a span. A row or column above leaves it
/// alone.
template <class T>
T& Place(T& thing, Anchor anchor, Vec2 inset = Vec2(0), Vec2 size = Vec2(kKeep)) {
    detail::Place(*Node(thing), anchor, inset, size);
    return thing;
}

template <class T>
T& Sized(T& thing, float width, float height = kKeep) {
    detail::Resize(*Node(thing), {width, height});
    return thing;
}

/// Gives it a share of the room that the others in its row or column leave.
template <class T>
T& Flex(T& thing, float weight = 1) {
    detail::Flex(*Node(thing), weight);
    return thing;
}

template <class T>
T& Named(T& thing, std::string name) {
    Node(thing)->name = std::move(name);
    return thing;
}

} // namespace jovra::ui
