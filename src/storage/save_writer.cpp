/*
 * Turns selected objects into the records of a save file. The constructor prepares in a fixed
 * order: it drops unlisted objects, reduces the rest to their roots, finds the middle of these and
 * numbers the objects that will get a record. `Entries` then builds the records, in which parents,
 * held objects and the ends of links are given by those numbers. `Number` and `Entries` must
 * therefore go through the parts in the same order, or the indices would name the wrong objects.
 * Links come from the live constraints and from the pending ones that the caller hands in.
 */
#include "storage/save_writer.h"

#include "devices/mechanic.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/render/sprite_renderer.h"
#include "living/animation_controller.h"
#include "living/first_aid.h"
#include "living/human_controller.h"
#include "mods/moded_object_data.h"
#include "shell/global_setting.h"
#include "storage/save_files.h"
#include "world/objects/auto_mass.h"
#include "world/objects/breakable.h"
#include "world/objects/properties.h"
#include "world/objects/save_data.h"

namespace jovra {
namespace {

// `Properties` wins over `SaveData` if an object has both, even when its id is 0. With neither,
// the -1 keeps a root from being saved unless it is a mod.
int TemplateIdOf(const Object& object) {
    if (const Ref<Properties> properties = object.Get<Properties>()) return properties->objectId;
    const Ref<SaveData> data = object.Get<SaveData>();
    return data ? data->objectId : -1;
}

/// Id 0 is that of something which was never spawned, such as a gib.
bool IsSaveable(const Object& root) {
    return (TemplateIdOf(root) > 0 || root.Has<ModedObjectData>()) && !root.IsDoomed() && root.GetBelow<Properties>();
}

/// Whether a part was spawned by itself and attached later, so that its root's template does not bring it along.
bool IsIndependent(const Object& part) {
    // A part with id 0 becomes a child record in its root's entry, while one with id 12, or a mod,
    // gets an entry of its own.
    return TemplateIdOf(part) != 0 || part.Has<ModedObjectData>();
}

/// The objects with `Properties` below a root, parents first. Bandages and splints are in their wearer's record.
std::vector<Ref<Object>> PartsOf(Object& root) {
    std::vector<Ref<Object>> parts;
    // `Number` and `Entries` both rely on this walk, so a change to the filter or the order
    // affects indices and records alike.
    root.ForEach([&](Object& object) {
        const Ref<FirstAid> dressing = object.Get<FirstAid>();
        if (&object != &root && object.Has<Properties>() && !object.IsDoomed() && !(dressing && dressing->weared))
            parts.emplace_back(object);
    });
    return parts;
}

/// A root without `Properties` is only a holder, which its children have long left behind.
Vec3 CentreOf(const std::vector<Ref<Object>>& roots) {
    Vec3 sum{};
    float count = 0;
    for (const Ref<Object>& root : roots) {
        // Each child of a holder weighs as much as a whole root: a root with `Properties` at x = 0
        // and a holder with children at 4 and 8 give (0 + 4 + 8) / 3 = 4.
        for (const Ref<Object>& object : root->Has<Properties>() ? std::vector{root} : root->ChildList()) {
            sum += object->Position3();
            ++count;
        }
    }
    // With nothing to count, this gives the zero vector instead of dividing by zero.
    return count > 0 ? sum / count : sum;
}

std::vector<int> GetChildIndex(const Object& object) {
    std::vector<int> path;
    // Each step up puts its index in front, so the path reads downwards: the third child of the
    // root's second child gives {1, 2}. The loop stops at the object without a parent, so a root's
    // own index is left out and its path is empty.
    for (const Object* step = &object; step->Parent(); step = step->Parent().Get())
        path.insert(path.begin(), step->SiblingIndex());
    return path;
}

/// The joints of that kind which still hold, each with its place in `Properties::joints`.
template <class Kind>
std::map<int, Ref<Kind>> WholeJoints(const Properties& properties) {
    std::map<int, Ref<Kind>> joints;
    // The index also counts broken joints and those of other kinds, since a record names a joint
    // by its place in the whole list. With a hinge, a broken joint and a rod, the hinge is 0 and
    // the rod 2.
    for (int index = 0; const Ref<Joint>& joint : properties.joints) {
        if (const Ref<Kind> ofKind = joint.As<Kind>(); ofKind && !ofKind->IsDoomed()) joints[index] = ofKind;
        ++index;
    }
    return joints;
}

std::vector<HingeJointSaveData> GetHingeJoints(const Properties& properties) {
    std::vector<HingeJointSaveData> records;
    for (const auto& [index, hinge] : WholeJoints<HingeJoint>(properties)) {
        // A hinge that does not use its limits is written with default ones, whatever values it
        // still has set.
        const JointLimits limits = hinge->UsesLimits() ? hinge->Limits() : JointLimits{};
        records.push_back({index, {limits.lower, limits.upper}, hinge->UsesLimits()});
    }
    return records;
}

std::vector<DistJointSaveData> GetDistJoints(const Properties& properties) {
    std::vector<DistJointSaveData> records;
    for (const auto& [index, rod] : WholeJoints<DistanceJoint>(properties)) records.push_back({index, rod->Length()});
    return records;
}

std::vector<int> GetBrokenJoints(const Properties& properties) {
    std::vector<int> broken;
    for (int index = 0; const Ref<Joint>& joint : properties.joints) {
        // A doomed joint already counts as broken. `WholeJoints` leaves out the same ones, so no
        // place is recorded as both whole and broken.
        if (!joint || joint->IsDoomed()) broken.push_back(index);
        ++index;
    }
    return broken;
}

MechanicData GetMechanicData(const Mechanic& mechanic) {
    MechanicData data{.activationInput = mechanic.activationInput};
    // Parameters carry no name, only their place, so each is written in the order of `inputData`.
    for (const GateData& parameter : mechanic.inputData) data.floatParameters.emplace_back(parameter.value);
    return data;
}

SavedLink LiveLink(Object& start, const Constraint& constraint) {
    SavedLink link{start, constraint};
    // The joint knows where the line is tied now. Without a joint `worldEnd` stays unset, and
    // `EndPointOf` falls back on the recorded point.
    if (IsLineToWorld(constraint) && constraint.joint)
        link.worldEnd = constraint.endObject->PointToWorld(constraint.joint->ConnectedAnchor());
    return link;
}

/// The end point that the tool recorded for a line into empty space is only true until its start object moves.
Vec3 EndPointOf(const SavedLink& link) {
    if (!link.worldEnd) return link.constraint.endPoint;
    // Example: a start at (5, 2) that faces left, with its line tied at (1, 2), has (-4, 0)
    // between them and stores (4, 0). Loading applies the sign of the facing once more, which
    // turns it back.
    const Vec2 fromStart = *link.worldEnd - link.start->Position();
    return {fromStart.x * Sign(link.start->WorldScale().x), fromStart.y, link.constraint.endPoint.z};
}

} // namespace

// The id alone does not decide, as a mod with -1 is not unlisted. Neither is an object without
// `Properties`.
bool IsUnlisted(const Object& object) {
    const Ref<Properties> properties = object.Get<Properties>();
    return properties && properties->objectId == -1 && !object.Has<ModedObjectData>();
}

SaveWriter::SaveWriter(std::vector<Ref<Object>> selection, std::vector<SavedLink> pendingLinks)
    : selection_(std::move(selection)), pendingLinks_(std::move(pendingLinks)) {
    // Done before the roots are gathered, so that an unlisted object does not bring its root into
    // the save.
    std::erase_if(selection_, [](const Ref<Object>& object) { return IsUnlisted(*object); });
    // One selected part brings in its whole root, and several parts of one root bring it in once.
    for (const Ref<Object>& object : selection_)
        if (Object& root = object->Root(); IsSaveable(root) && !Contains(roots_, root)) roots_.emplace_back(root);
    centre_ = CentreOf(roots_);
    for (const Ref<Object>& root : roots_) Number(*root);
}

// In the order of `Entries`, which is the order in which a load makes them.
void SaveWriter::Number(Object& root) {
    // The size before the insertion is the next free index, so the numbers run on from 0 without
    // gaps across all roots.
    const auto number = [this](const Object& object) { saveIds_.emplace(object.Id(), saveIds_.size()); };
    // Example: a first root with an attached part A and its own parts p and q gives A 0, the root
    // 1, p 2 and q 3.
    const std::vector<Ref<Object>> parts = PartsOf(root);
    for (const Ref<Object>& part : parts)
        if (IsIndependent(*part)) number(*part);
    // A holder gets no number, so a part directly below it is recorded with `kNoObject` as its
    // parent.
    if (root.Has<Properties>()) number(root);
    for (const Ref<Object>& part : parts)
        if (!IsIndependent(*part)) number(*part);
}

// This also tells whether an object is in the save at all: one that belongs to no saved root, or
// that `PartsOf` leaves out, gives `kNoObject`.
int SaveWriter::IndexOfObject(const Ref<Object>& object) const {
    const auto found = saveIds_.find(object.Id());
    return found == saveIds_.end() ? kNoObject : found->second;
}

std::vector<SaveObjectsContainer> SaveWriter::Entries() const {
    std::vector<SaveObjectsContainer> entries;
    for (const Ref<Object>& root : roots_) {
        SaveObjectsContainer entry{RootRecord(*root)};
        for (const Ref<Object>& part : PartsOf(*root)) {
            // An attached part comes out ahead of its root, whose entry is pushed after the loop.
            // Its record is cut down to a plain `SaveObject`: name and path are lost, but
            // `parentId` still names what it was attached to.
            if (IsIndependent(*part))
                entries.push_back({PartRecord(*part)});
            else
                entry.saveObjectChildren.push_back(PartRecord(*part));
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

SaveObject SaveWriter::RootRecord(Object& root) const {
    SaveObject record = CommonRecord(root);
    record.position = root.Position3() - centre_;
    record.scale = root.LocalScale();
    // The device is looked for below the root, but its data goes into the root's record.
    if (const Ref<Mechanic> mechanic = root.GetBelow<Mechanic>()) record.mechanicData = {GetMechanicData(*mechanic)};
    return record;
}

SaveObjectChild SaveWriter::PartRecord(Object& part) const {
    SaveObjectChild record{CommonRecord(part), part.name, GetChildIndex(part)};
    record.parentId = IndexOfObject(part.Parent());
    // With nothing to be attached to again, it will load as a root.
    const bool loadsLoose = IsIndependent(part) && record.parentId == kNoObject;
    // Example: with the centre at (10, 0), a loose part at (12, 1) is stored as (2, 1), just as a
    // root would be.
    record.position = loadsLoose ? part.Position3() - centre_ : part.LocalPosition3();
    // A world scale does not depend on the parent: an attached part of local scale 1 below a
    // parent of scale 2 is stored as 2.
    record.scale = IsIndependent(part) || part.Has<RigidBodyData>() ? part.WorldScale() : part.LocalScale();
    if (const Ref<HumanController> controller = part.Get<HumanController>()) {
        record.isHuman = true;
        record.humanData = {GetHumanData(*controller)};
    }
    return record;
}

// Position, scale and parent are left to the callers, since roots and parts differ in them. For a
// holder, all that comes from `Properties` keeps its default.
SaveObject SaveWriter::CommonRecord(Object& object) const {
    SaveObject record;
    record.objectId = TemplateIdOf(object);
    record.rotation = {Wrap(object.WorldPose().tilt, 360), 0, object.Angle()};
    if (const Ref<ModedObjectData> mod = object.Get<ModedObjectData>()) record.modedObjectId = mod->id;
    // Stored as the negation, so an object without `Breakable` is written like one that can break.
    if (const Ref<Breakable> breakable = object.Get<Breakable>()) record.notBreakable = !breakable->breakable;
    if (const Ref<Properties> properties = object.Get<Properties>()) {
        record.layer = properties->LastingLayer();
        record.gravity = properties->gravity;
        record.freezed = properties->freezed;
        record.brokenJoints = GetBrokenJoints(*properties);
        record.hingeJoints = GetHingeJoints(*properties);
        record.distJoints = GetDistJoints(*properties);
        record.constraints = GetConstraints(*properties);
        record.collisionIgnores = GetCollisionIgnores(*properties);
    }
    return record;
}

HumanData SaveWriter::GetHumanData(const HumanController& part) const {
    // The body part must have a sprite with a texture, and `Properties`. If what it holds is not
    // in the save, it is written as holding `kNoObject`.
    const Texture& skin = *part.Get<SpriteRenderer>()->sprite->texture;
    return {.textureOPT = save_text::BytesToAscii(EncodePng(skin)),
            .textureSize = skin.Size(),
            .clothesIds = part.clothesIds,
            .integrity = part.Integrity(),
            .health = part.health,
            .blood = part.blood,
            .infected = part.infected,
            .isFireProof = !part.Get<Properties>()->canBurn,
            .immortal = part.IsLastinglyImmortal(),
            .takenObjectId = IndexOfObject(part.takenObj),
            .anId = part.animController ? part.animController->animationIndex : AnimationController::kNothing,
            .bloodColor = part.BloodColor()};
}

std::vector<ConstraintSaveData> SaveWriter::GetConstraints(const Properties& properties) const {
    Object& start = properties.Owner();
    std::vector<SavedLink> links;
    links.reserve(properties.constraints.size());
    for (const Constraint& constraint : properties.constraints) links.push_back(LiveLink(start, constraint));
    // The pending list mixes the links of all starts, so only those of this object are added to
    // its live ones.
    std::ranges::copy_if(pendingLinks_, std::back_inserter(links),
                         [&start](const SavedLink& link) { return link.start == start; });

    std::vector<ConstraintSaveData> records;
    for (const SavedLink& link : links) {
        const Constraint& constraint = link.constraint;
        // The world body is recognised before any lookup, as without a number of its own it would
        // give `kNoObject` and the line would be dropped.
        const bool toWorld = constraint.endObject == GlobalSetting::defaultConstraintBody;
        const int end = toWorld ? kWorldAnchor : IndexOfObject(constraint.endObject);
        // A link is left out if its other end is not being saved, since no index could name that
        // end.
        if (end == kNoObject) continue;
        records.push_back({.constraintId = constraint.constraintId,
                           .startPoint = constraint.startPoint,
                           .endPoint = EndPointOf(link),
                           .distance = constraint.distance,
                           .startObjectId = IndexOfObject(start),
                           .endObjectId = end});
    }
    return records;
}

std::vector<CollisionIgnore> SaveWriter::GetCollisionIgnores(const Properties& properties) const {
    const std::vector<Ref<Collider>> own = properties.Owner().GetAll<Collider>();
    std::vector<CollisionIgnore> records;
    // This asks for the selected objects themselves, not their roots: a pair is left out if the
    // other collider's owner came into the save only through its root.
    for (const auto& [collider, other] : properties.collidersPairs)
        if (other && Contains(selection_, other->Owner()))
            records.push_back({IndexOf(own, collider), IndexOf(other->Owner().GetAll<Collider>(), other),
                               GetChildIndex(other->Owner())});
    return records;
}

} // namespace jovra
