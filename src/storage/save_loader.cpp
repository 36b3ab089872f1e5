/*
 * Rebuilds the objects of a save by cloning a template or mod for each entry and matching the
 * saved child records to the parts of that copy. Each numbered record gets a slot in saveIds_, in
 * file order, and the index of a slot is the id by which other records name parents, held objects
 * and link ends. BuildInto fills the slots, so it has to run before RestoreHolds, Links and
 * AttachWeldedObjects, which only read them.
 */
#include "storage/save_loader.h"

#include "devices/mechanic.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/body.h"
#include "living/human_controller.h"
#include "living/ragdoll.h"
#include "living/wear.h"
#include "shell/global_setting.h"
#include "world/objects/auto_mass.h"
#include "world/objects/breakable.h"
#include "world/objects/properties.h"
#include "world/objects/save_data.h"
#include "world/spawn/spawn_buttons_list.h"

namespace jovra {
namespace {

using Objects = std::vector<Ref<Object>>;

// The top itself is left out, since BuildEntry restores it from the entry's own record.
Objects PartsBelow(Object& top) {
    Objects parts;
    for (const Ref<Properties>& properties : top.GetAllBelow<Properties>())
        if (&properties->Owner() != &top) parts.emplace_back(properties->Owner());
    return parts;
}

/// The first of that name; with a `parent`, the first such child of it.
Ref<Object> FindNamed(const Objects& objects, const std::string& name, const Ref<Object>& parent = {}) {
    for (const Ref<Object>& object : objects)
        if (object->name == name && (!parent || object->Parent() == parent)) return object;
    return {};
}

// The test for an empty path has to come first, as the minimum of an empty range is undefined.
bool HasUsablePath(const SaveObjectChild& record) {
    return !record.childIndex.empty() && std::ranges::min(record.childIndex) >= 0;
}

/// The parent of the object that a path leads to; none when the path is broken.
Ref<Object> ParentAlong(Object& top, const std::vector<int>& path) {
    // For the path {2, 0} it goes to child 2 of the top, then to that one's child 0, and returns
    // child 2.
    Ref<Object> object = top;
    for (const int index : path)
        if (object) object = object->Child(index);
    return object ? object->Parent() : nullptr;
}

/// A limb that had come off lies directly under its root, as a body group of its own.
void DetachLooseParts(const SaveObjectsContainer& entry, Object& top, const Objects& candidates) {
    // A path of one index means that the part was saved directly under the top. It is moved there
    // before the matching, because MatchPart first looks below the parent that the record gives.
    for (const SaveObjectChild& record : entry.saveObjectChildren) {
        if (record.childIndex.size() != 1 || !HasUsablePath(record)) continue;
        const Ref<Object> part = FindNamed(candidates, record.childName);
        if (!part || part->Parent() == top) continue;
        part->SetParent(top);
        // The sibling index is read after the move, so the group gets the part's new place under
        // the top.
        ForEachPart(*part, [group = part->SiblingIndex()](HumanController& each) { each.rootIndex = group; });
    }
}

// All ids are searched before any name, so a mod whose name equals another's id does not win over
// it.
Ref<Object> FindMod(const std::string& id) {
    const std::vector<ModedObject>& mods = SpawnButtonsList::modedObjects;
    auto found = std::ranges::find(mods, id, &ModedObject::id);
    if (found == mods.end()) found = std::ranges::find(mods, id, &ModedObject::name);
    return found == mods.end() ? nullptr : found->Object;
}

// CalculateMass and Remember run while the object still has its Body, which is destroyed after
// them. The position is set last because it is local to the new parent.
void Weld(Object& object, Object& parent, Vec3 localPosition) {
    if (const Ref<AutoMass> autoMass = object.Get<AutoMass>()) autoMass->CalculateMass();
    object.Add<RigidBodyData>().Remember();
    DestroyNow(object.Get<Body>());
    object.SetParent(parent);
    object.SetLocalPosition(localPosition);
    Log(":: {} {}", object.name, parent.name);
}

} // namespace

SaveLoader::SaveLoader(const SaveObjectDataContainer& file, std::span<const Ref<Object>> templates, bool loadPreview)
    : file_(file), templates_(templates), loadPreview_(loadPreview), humans_(file.versionId, templates) {}

// Slots point at the records themselves, so the file's lists must stay unchanged for as long as
// the loader is used.
void SaveLoader::BuildInto(Object& container) {
    for (const SaveObjectsContainer& entry : file_.saveObjectContainers) BuildEntry(entry, container);
    // They still lie where the template has them, and a physics step may come before they are destroyed.
    for (const Ref<Object>& part : removalList_) part->SetActive(false);
}

// A mod id decides alone: when that mod is lacking, objectId is not tried instead.
Ref<Object> SaveLoader::FindTemplate(const SaveObject& record) const {
    return record.modedObjectId.empty() ? TemplateAt(templates_, record.objectId) : FindMod(record.modedObjectId);
}

void SaveLoader::BuildEntry(const SaveObjectsContainer& entry, Object& container) {
    const SaveObject& record = entry.saveObjects;
    const Ref<Object> original = FindTemplate(record);
    if (!original && !record.modedObjectId.empty() && std::ranges::count(lackingMods_, record.modedObjectId) == 0)
        lackingMods_.push_back(record.modedObjectId);
    // A skipped entry must still fill its slots, or the ids of all later records would lead to the
    // wrong objects.
    if (!original || !HasUsableScale(record)) return SkipEntry(entry);

    Object& top = Clone(original, container);
    top.SetActive(true);
    DestroyNow(top.Get<HumanRandomizer>()); // A saved human has its size already.
    SetPose(top, record);
    Restore(top, record);
    if (top.Has<Properties>())
        saveIds_.push_back({&record, top, true, record.parentId != kNoObject});
    else if (const Ref<SaveData> data = top.Get<SaveData>())
        data->objectId = record.objectId;

    if (const Ref<Mechanic> mechanic = top.GetBelow<Mechanic>(); mechanic && !record.mechanicData.empty())
        SetMechanicData(record.mechanicData.front(), *mechanic);
    // The parts come last, since their slots must follow the top's own.
    BuildParts(entry, top);
}

// Only an object with `Properties` was numbered. The records of its children tell whether it was one.
void SaveLoader::SkipEntry(const SaveObjectsContainer& entry) {
    // With no child records the entry counts as numbered. One with three child records takes four
    // slots, or three if its top had no number.
    const bool wasNumbered = std::ranges::none_of(entry.saveObjectChildren, [](const SaveObjectChild& record) {
        return record.childIndex.size() == 1 && record.parentId == kNoObject;
    });
    if (wasNumbered) saveIds_.push_back({&entry.saveObjects});
    for (const SaveObjectChild& record : entry.saveObjectChildren) saveIds_.push_back({&record});
}

void SaveLoader::BuildParts(const SaveObjectsContainer& entry, Object& top) {
    Candidates candidates = PartsBelow(top);
    DetachLooseParts(entry, top, candidates);

    for (const SaveObjectChild& record : entry.saveObjectChildren) {
        // The slot is added even when no part was found, which keeps later ids right. MatchPart
        // has finished with its pointer to the parent's slot before the vector grows here.
        const Ref<Object> part = saveIds_.emplace_back(MatchPart(record, top, candidates)).object;
        if (!part) continue;
        SetPose(*part, record);
        // The clothes that Restore puts on join the candidates, so that later records can claim
        // them like parts of the template.
        if (const Ref<HumanController> human = part->Get<HumanController>();
            human && record.isHuman && !record.humanData.empty())
            std::ranges::copy(humans_.Restore(*human, record.humanData.front()), std::back_inserter(candidates));
        Restore(*part, record);
    }

    // Worn clothes that no record claimed stay on the body. Anything else left over is in the
    // template but not among the records.
    std::erase_if(candidates, [](const Ref<Object>& part) { return part->Has<Wear>() && part->Get<Wear>()->weared; });
    // Leftovers of an entry with a parent are kept aside, as records of a later entry may claim
    // them through MatchPart.
    std::ranges::copy(candidates,
                      std::back_inserter(entry.saveObjects.parentId == kNoObject ? removalList_ : weldedParts_));
}

// The path is only a hint: it was taken among siblings that a fresh copy lacks, and without those that had been lost.
SaveLoader::Slot SaveLoader::MatchPart(const SaveObjectChild& record, Object& top, Candidates& candidates) {
    // Only slots filled so far are found: a parentId that points further on counts as no parent,
    // while one whose slot holds no object drops the record.
    const Slot* const parent = SlotAt(record.parentId);
    if (!HasUsablePath(record) || (parent && !parent->object)) return {&record};

    // True when the parent belongs to a welded object built from another entry, whose unclaimed
    // parts lie in weldedParts_.
    const bool isWelded = parent && parent->isWelded && !parent->object->IsWithin(top);
    Candidates& pool = isWelded ? weldedParts_ : candidates;
    Ref<Object> part = FindNamed(pool, record.childName, parent ? parent->object : ParentAlong(top, record.childIndex));
    // The name alone is enough within one copy, but weldedParts_ can mix parts of several objects,
    // so there the parent must match too.
    if (!part && !isWelded) part = FindNamed(pool, record.childName);
    if (!part) Log("Invalid child object");
    // A part is given out once, so the second of two records with the same name gets the next part
    // of that name.
    RemoveFirst(pool, part);
    return {&record, part, false, isWelded};
}

// A preview restores only the breakable flag and keeps the copy's own layer, gravity and joints.
void SaveLoader::Restore(Object& object, const SaveObject& record) const {
    if (const Ref<Breakable> breakable = object.Get<Breakable>()) breakable->breakable = !record.notBreakable;
    if (const Ref<Properties> properties = object.Get<Properties>(); properties && !loadPreview_)
        SetProperties(*properties, record);
}

// The pointer holds only until the next slot is added, which may move the vector's storage.
const SaveLoader::Slot* SaveLoader::SlotAt(int index) const {
    return index >= 0 && index < std::ssize(saveIds_) ? &saveIds_[static_cast<std::size_t>(index)] : nullptr;
}

// None also for a part that will go along with a removed one above it.
Ref<Object> SaveLoader::ObjectAt(int index) const {
    // Removed parts are told by no longer running, which BuildInto brings about at its very end.
    const Slot* const slot = SlotAt(index);
    return slot && slot->object && slot->object->IsRunning() ? slot->object : nullptr;
}

void SaveLoader::RestoreHolds() const {
    for (int index = 0; const Slot& slot : saveIds_) {
        // The index advances before any slot is passed over, so it stays in step with the loop.
        const Ref<Object> holder = ObjectAt(index++);
        if (!holder || !slot.record->isHuman || slot.record->humanData.empty()) continue;
        const Ref<HumanController> hand = holder->Get<HumanController>();
        const Ref<Object> held = ObjectAt(slot.record->humanData.front().takenObjectId);
        // A hand does not take a part of its own ragdoll, even if the file says so.
        if (hand && held && !held->IsWithin(hand->RagdollRoot())) hand->TakeObject(*held);
    }
}

std::vector<SavedLink> SaveLoader::Links() const {
    std::vector<SavedLink> links;
    for (const Slot& slot : saveIds_) {
        if (!slot.object) continue;
        for (const ConstraintSaveData& saved : slot.record->constraints) {
            // Both ends are slot indices, except that kWorldAnchor stands for the shared
            // defaultConstraintBody. A link is dropped when an end is gone or both ends are one
            // object, and a saved distance of -3 becomes 0.
            const Ref<Object> start = ObjectAt(saved.startObjectId);
            const Ref<Object> end =
                saved.endObjectId == kWorldAnchor ? GlobalSetting::defaultConstraintBody : ObjectAt(saved.endObjectId);
            if (!start || !end || start == end || !IsLinkKind(saved.constraintId)) continue;
            links.push_back({start,
                             {.constraintId = saved.constraintId,
                              .startPoint = saved.startPoint,
                              .endPoint = saved.endPoint,
                              .endObject = end,
                              .distance = std::max(saved.distance, 0.f)}});
        }
    }
    return links;
}

void SaveLoader::AttachWeldedObjects() const {
    for (const Slot& slot : saveIds_) {
        // Testing isEntry first also keeps empty slots from being dereferenced.
        if (!slot.isEntry || !CanBeWelded(*slot.object)) continue; // Else it stays an object of its own.
        // This waits until all entries are built, since the parent may come later in the file. A
        // parent inside the object itself is refused, as it would close a loop in the hierarchy.
        if (const Ref<Object> parent = ObjectAt(slot.record->parentId); parent && !parent->IsWithin(*slot.object))
            Weld(*slot.object, *parent, slot.record->position);
    }
}

} // namespace jovra
