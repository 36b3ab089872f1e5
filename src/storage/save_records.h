#pragma once

#include "engine/core/color.h"
#include "engine/io/json.h"

// The records of a save file. Players keep these files: the names and the order of the fields are the format.

namespace jovra {

/// Records name each other by object index: the place in the order in which a load makes the objects.
constexpr int kNoObject = -1;
constexpr int kWorldAnchor = -2; ///< Only as the end of a link.

/// The state of one body part.
struct HumanData {
    Bytes texture;          ///< The skin as a PNG, in files of version 0.
    std::string textureOPT; ///< The same as digit-pair text, in all later files.
    Vec2 textureSize{};
    std::vector<int> clothesIds;
    float integrity = 0;
    float health = 0;
    float blood = 0;
    bool infected = false;
    bool isFireProof = false;
    bool immortal = false;
    int takenObjectId = 0;
    int anId = 0;
    Color bloodColor{0, 0, 0, 0};

    JSON_FIELDS(texture, textureOPT, textureSize, clothesIds, integrity, health, blood, infected, isFireProof, immortal,
                takenObjectId, anId, bloodColor)
};

struct MechanicData {
    float activationInput = 0;
    std::vector<std::optional<float>> floatParameters; ///< One that is not a finite number is read as none.

    JSON_FIELDS(activationInput, floatParameters)
};

/// Here and below, `index` is a place in `Properties::joints`.
struct HingeJointSaveData {
    int index = 0;
    Vec2 limits{}; ///< Lower and upper, in degrees.
    bool useLimits = false;

    JSON_FIELDS(index, limits, useLimits)
};

struct DistJointSaveData {
    int index = 0;
    float dist = 0;

    JSON_FIELDS(index, dist)
};

/// Written, but never read.
struct CollisionIgnore {
    int thisColliderIndex = 0;
    int otherColliderIndex = 0;
    std::vector<int> otherTransformIndex;

    JSON_FIELDS(thisColliderIndex, otherColliderIndex, otherTransformIndex)
};

/// A `Constraint` as it is stored.
struct ConstraintSaveData {
    /// A reference means nothing in a file, but keeps its key.
    struct NoReference {
        void Fields(JsonCursor& /*json*/) {}
    };

    int constraintId = 0;
    Vec3 startPoint{};
    Vec3 endPoint{};
    NoReference joint{};
    NoReference endObject{};
    float distance = 0;
    int startObjectId = 0;
    int endObjectId = 0;

    JSON_FIELDS(constraintId, startPoint, endPoint, joint, endObject, distance, startObjectId, endObjectId)
};

struct SaveObject {
    int objectId = 0; ///< The template's place in `SaveSystem::objectsIDs`, unless this is a mod.
    std::string modedObjectId;
    int localId = 0; ///< Always written as 0.
    int parentId = kNoObject;
    Vec3 position{}; ///< From the middle of the selection for a root, else local.
    Vec3 rotation{}; ///< Degrees, in world space.
    Vec3 scale{};    ///< Local; for a welded object, in world space.
    glm::vec4 color{};
    int layer = 0;
    bool gravity = false;
    bool freezed = false;
    bool notBreakable = false;
    bool isHuman = false;
    std::vector<HumanData> humanData;       ///< One for a body part.
    std::vector<MechanicData> mechanicData; ///< One for a root with a device.
    std::vector<int> brokenJoints;
    std::vector<HingeJointSaveData> hingeJoints;
    std::vector<DistJointSaveData> distJoints;
    std::vector<ConstraintSaveData> constraints;
    std::vector<CollisionIgnore> collisionIgnores;

    JSON_FIELDS(objectId, modedObjectId, localId, parentId, position, rotation, scale, color, layer, gravity, freezed,
                notBreakable, isHuman, humanData, mechanicData, brokenJoints, hingeJoints, distJoints, constraints,
                collisionIgnores)
};

/// A part that its root's template brings along.
struct SaveObjectChild : SaveObject {
    std::string childName;
    std::vector<int> childIndex; ///< The sibling indices on the way down from the root.

    JSON_FIELDS_AFTER(SaveObject, childName, childIndex)
};

/// One entry: a root with its parts, or an object that is welded into a later entry.
struct SaveObjectsContainer {
    SaveObject saveObjects;
    std::vector<SaveObjectChild> saveObjectChildren;

    JSON_FIELDS(saveObjects, saveObjectChildren)
};

/// As much of a file as its button needs.
struct SaveHeader {
    Bytes icon; ///< A PNG.
    int versionId = 0;
    Vec2 iconSize{};

    JSON_FIELDS(icon, versionId, iconSize)
};

/// A whole file.
struct SaveObjectDataContainer : SaveHeader {
    std::vector<SaveObjectsContainer> saveObjectContainers;

    JSON_FIELDS_AFTER(SaveHeader, saveObjectContainers)
};

} // namespace jovra
