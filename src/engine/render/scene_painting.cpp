/*
 * Picks the drawables that a camera or the overlay shows, sorts them back to front and has them
 * paint themselves into the draw list. BackToFront filters by space and layer and looks up masks
 * and sorting groups. PaintAll then resets the painter for each entry and sets its mask and
 * material before the drawable paints.
 */
#include "engine/render/scene_painting.h"

#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/render/sprite_renderer.h"

#include <algorithm>

namespace jovra {
namespace {

struct Place {
    int layer = 0;
    int order = 0;
    float nearness = 0;
    std::uint64_t rank = 0;

    // Fields compare in the order they are declared. Rank comes last and settles ties, so
    // drawables that are otherwise equal keep their order from frame to frame.
    auto operator<=>(const Place&) const = default;
};

struct Entry {
    Place place;        ///< Its own, or that of its sorting group.
    Place placeInGroup; ///< Its own.
    Drawable* drawable;
    const SpriteMask* mask;
};

Place PlaceOf(const Drawable& drawable) {
    return {drawable.sortingLayer, drawable.sortingOrder, -drawable.Owner().Z(), drawable.Rank()};
}

Place PlaceOf(const SortingGroup& group) {
    if (const Ref<SpriteRenderer> carrier = group.Get<SpriteRenderer>()) return PlaceOf(*carrier);
    // The rank stays 0, below that of any drawable, so on a tie the group is painted first and
    // lies behind.
    return {group.sortingLayer, group.sortingOrder, -group.Owner().Z()};
}

template <class T>
const T* EnabledOn(const Object& object) {
    const T* component = object.Get<T>().Get();
    return component && component->IsEnabled() ? component : nullptr;
}

// Climbs from the drawable towards the root. The nearest mask wins, and the nearest group ends the
// climb, so masks above that group have no effect. The mask is looked up first because one on the
// group's own object still counts.
void FindMaskAndGroup(Entry& entry) {
    for (const Object* object = &entry.drawable->Owner(); object; object = object->Parent().Get()) {
        if (!entry.mask) entry.mask = EnabledOn<SpriteMask>(*object);
        if (const SortingGroup* group = EnabledOn<SortingGroup>(*object)) {
            entry.place = PlaceOf(*group);
            return;
        }
    }
}

std::vector<Entry> BackToFront(DrawSpace space, std::uint32_t layers) {
    std::vector<Entry> entries;
    for (const auto& [rank, drawable] : Drawable::Attached()) {
        if (drawable->space != space || !(layers >> drawable->Owner().Layer() & 1)) continue;
        const Place place = PlaceOf(*drawable);
        Entry entry{place, place, drawable, nullptr};
        if (drawable->masked) FindMaskAndGroup(entry);
        if (entry.mask || !drawable->masked) entries.push_back(entry);
    }
    // Drawables of one group share a place, so their own places order them within it.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return std::tie(a.place, a.placeInGroup) < std::tie(b.place, b.placeInGroup);
    });
    return entries;
}

// Subjects that are gone match nothing, so a camera whose subjects have all gone shows an empty
// world rather than everything.
bool IsSubject(const Object& object, const Camera& camera) {
    return std::ranges::any_of(camera.subjects,
                               [&](const Ref<Object>& subject) { return subject && object.IsWithin(*subject); });
}

void PaintAll(DrawList& list, const Affine& view, bool interpolate, const std::vector<Entry>& entries) {
    list.quads.clear();
    Painter painter(list, view, static_cast<float>(Time().now), interpolate);
    for (const Entry& entry : entries) {
        painter.Reset();
        if (entry.mask && !entry.mask->ApplyTo(painter)) continue;
        painter.SetMaterial(entry.drawable->material.get());
        Guarded(entry.drawable, [&] { entry.drawable->Paint(painter); });
    }
}

} // namespace

void PaintWorld(DrawList& list, const Camera& camera, bool interpolate) {
    const Pose pose = interpolate ? camera.Owner().DrawnPose() : camera.Owner().WorldPose();
    std::vector<Entry> entries = BackToFront(DrawSpace::World, camera.visibleLayers);
    if (!camera.subjects.empty())
        std::erase_if(entries, [&](const Entry& entry) { return !IsSubject(entry.drawable->Owner(), camera); });
    PaintAll(list, camera.View(pose, list.targetSize), interpolate, entries);
}

void PaintOverlay(DrawList& list) {
    PaintAll(list, {}, true, BackToFront(DrawSpace::Screen, ~0u));
}

} // namespace jovra
