/*
 * Turns down a save by sheer amount: the first check counts entries and links in the record before
 * anything is built, the second counts overlapping collider boxes on built objects.
 */
#include "storage/save_bounds.h"

#include "engine/physics/collider.h"
#include "storage/save_records.h"

namespace jovra {
namespace {

constexpr std::size_t kMaxEntries = 4000;
constexpr std::size_t kMaxLinks = 8000;
constexpr int kMaxOverlaps = 100'000;

} // namespace

bool IsTooLarge(const SaveObjectDataContainer& file) {
    std::size_t links = 0;
    for (const SaveObjectsContainer& entry : file.saveObjectContainers) {
        links += entry.saveObjects.constraints.size();
        for (const SaveObjectChild& part : entry.saveObjectChildren) links += part.constraints.size();
    }
    return file.saveObjectContainers.size() > kMaxEntries || links > kMaxLinks;
}

bool IsTooCrowded(Object& top) {
    std::vector<Bounds> boxes;
    for (const Ref<Collider>& collider : top.GetAllBelow<Collider>())
        if (const Bounds box = collider->WorldBounds(); !std::isnan(box.min.x)) boxes.push_back(box);
    // With the left edges in order, the inner loop can stop at the first box that starts beyond
    // this one's right edge. Spans 0 to 2, 1 to 3 and 5 to 6 need one overlap test, not three.
    std::ranges::sort(boxes, {}, [](const Bounds& box) { return box.min.x; });

    int overlaps = 0;
    for (auto box = boxes.begin(); box != boxes.end() && overlaps <= kMaxOverlaps; ++box)
        for (auto other = box + 1; other != boxes.end() && other->min.x <= box->max.x; ++other)
            overlaps += box->Overlaps(*other);
    return overlaps > kMaxOverlaps;
}

} // namespace jovra
