/*
 * Turns collider texts into physics shapes and back again. On the way in, ParseCollider reads one
 * text under size limits, ParsedColliders keeps the outcome under that text, failures included,
 * and ReplaceColliders swaps an object's shapes for the ones described. On the way out,
 * GetCollidersInObject makes the records that CollidersToTexts writes as JSON. Materials travel as
 * indexes into the caller's list, so a text keeps its meaning only beside a list in the same
 * order.
 */
#include "mods/mod_colliders.h"

#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "living/human_controller.h"
#include "mods/mod_files.h"
#include "world/objects/properties.h"

namespace jovra {
namespace {

// A small file can ask for more shapes than the physics gets through. Nobody draws so many by hand.
constexpr std::size_t kMaxColliders = 512;
constexpr std::size_t kMaxPoints = 2048;
/// A body part gets only a share of both.
constexpr std::size_t kSharesOfABody = 16;

// A collider's text holds numbers, and a list of points: none of it needs more than these.
constexpr std::size_t kLongestColliderString = 4096;
constexpr std::size_t kColliderBudget = 16 << 20;

// The polygon is what remains after the other three casts, and its own cast is not tested, so a
// further kind of collider needs a branch above it.
ColliderData ShapeOf(const Ref<Collider>& collider) {
    if (const auto box = collider.As<BoxCollider>()) return {.colliderIndex = ColliderData::kBox, .size = box->Size()};
    // The radius travels in size.x, which is all that AddShape reads back for a circle.
    if (const auto circle = collider.As<CircleCollider>())
        return {.colliderIndex = ColliderData::kCircle, .size = {circle->Radius(), 0}};
    if (const auto capsule = collider.As<CapsuleCollider>())
        return {.colliderIndex = ColliderData::kCapsule, .size = capsule->Size()};
    return {.colliderIndex = ColliderData::kPolygon, .points = collider.As<PolygonCollider>()->Points()};
}

/// None for an unknown kind.
Ref<Collider> AddShape(Object& object, const ColliderData& data) {
    const Vec2 size = data.size;
    switch (data.colliderIndex) {
    case ColliderData::kBox: return object.Add<BoxCollider>(size);
    case ColliderData::kCircle: return object.Add<CircleCollider>(size.x);
    case ColliderData::kCapsule:
        // The axis is not stored but follows from the size: {1, 2} stands upright, while {2, 1}
        // and the even {1, 1} lie down.
        return object.Add<CapsuleCollider>(size, size.x < size.y ? CapsuleAxis::Vertical : CapsuleAxis::Horizontal);
    case ColliderData::kPolygon: return object.Add<PolygonCollider>(data.points);
    // The empty result makes ReplaceColliders skip the record instead of refusing the mod.
    default: return {};
    }
}

} // namespace

ColliderData ParseCollider(std::string_view text) {
    ColliderData data;
    const JsonLimits limits{.longestText = kLongestColliderString,
                            .longestList = kMaxPoints,
                            .budget = kColliderBudget,
                            .floatsOnly = true};
    const JsonFault fault = ReadJson(
        text, [&](JsonCursor& json) { json.Transfer(data); }, limits);
    // A list longer than any part's points could only be those.
    if (fault.kind == JsonFault::Kind::ListTooLong) throw CorruptMod("A part has too many points");
    // This holds for every fault, so the more exact wording for a long list has to be tried first.
    if (fault) throw CorruptMod("A collider's text is broken");
    return data;
}

std::vector<ColliderData> GetCollidersInObject(const Object& object, ModMaterials materials) {
    std::vector<ColliderData> records;
    for (const Ref<Collider>& collider : object.GetAll<Collider>()) {
        if (collider->IsDoomed()) continue;
        // The reference is good only until the next record is added, which may move the vector's
        // storage.
        ColliderData& data = records.emplace_back(ShapeOf(collider));
        data.position = collider->Offset();
        data.materialIndex = IndexOf(materials, collider->GetMaterial());
    }
    return records;
}

std::vector<std::string> CollidersToTexts(const Object& object, ModMaterials materials) {
    std::vector<std::string> texts;
    for (ColliderData& data : GetCollidersInObject(object, materials)) {
        data.materialIndex = std::max(data.materialIndex, 0);
        texts.push_back(ToJson(data));
    }
    return texts;
}

// A broken text does not throw here: its fault is stored, and comes out when Read asks for that
// text.
void ParsedColliders::ParseAll(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) Parse(text);
}

// The result stays valid while further texts are parsed, as an unordered_map does not move its
// elements when it grows.
const ColliderData& ParsedColliders::Read(const std::string& text) {
    const Parsed& parsed = Parse(text);
    if (!parsed.data) throw CorruptMod(parsed.fault);
    return *parsed.data;
}

const ParsedColliders::Parsed& ParsedColliders::Parse(const std::string& text) {
    // Keys compare by content, so ten equal boxes in a mod are parsed once, and the entry views
    // the first of those texts.
    if (const auto known = parsed_.find(text); known != parsed_.end()) return known->second;
    try {
        return parsed_.emplace(text, Parsed{ParseCollider(text), {}}).first->second;
    } catch (const CorruptMod& fault) {
        // The fault is kept like a result, so a text that is read again fails with the same words
        // and no second parse.
        return parsed_.emplace(text, Parsed{std::nullopt, fault.what()}).first->second;
    }
}

void ReplaceColliders(Object& object, const std::vector<std::string>& collidersJson, ModMaterials materials) {
    ParsedColliders parsed;
    ReplaceColliders(object, collidersJson, materials, parsed);
}

void ReplaceColliders(Object& object, const std::vector<std::string>& collidersJson, ModMaterials materials,
                      ParsedColliders& parsed) {
    // The old shapes go before anything is checked, so a refused list leaves the object without
    // them.
    for (const Ref<Collider>& collider : object.GetAll<Collider>()) DestroyNow(collider);
    // A body part gets 512 / 16 = 32 colliders and 2048 / 16 = 128 points, any other object the
    // full numbers.
    const std::size_t shares = object.Has<HumanController>() ? kSharesOfABody : 1;
    if (collidersJson.size() > kMaxColliders / shares) throw CorruptMod("A part has too many colliders");
    std::size_t points = 0;
    for (const std::string& text : collidersJson) {
        const ColliderData* data = &parsed.Read(text);
        points += data->points.size();
        // The sum runs over the whole part and is tested before the shape is made: on a body part,
        // 100 points and then 29 give 129, and the second polygon is never built.
        if (points > kMaxPoints / shares) throw CorruptMod("A part has too many points");
        const Ref<Collider> collider = AddShape(object, *data);
        if (!collider) continue;
        // The shape already exists by now, so it is removed before the throw, while those from
        // earlier texts stay.
        if (data->materialIndex < 0 || data->materialIndex >= std::ssize(materials)) {
            DestroyNow(collider);
            throw CorruptMod("A collider has an unknown material");
        }
        collider->SetOffset(data->position);
        collider->SetMaterial(materials[static_cast<std::size_t>(data->materialIndex)]);
    }
}

std::vector<std::string> ShapelessColliders(Object& mod) {
    std::vector<std::string> names;
    for (const Ref<Properties>& properties : mod.GetAllBelow<Properties>()) {
        const Object& part = properties->Owner();
        int number = 0;
        for (const Ref<Collider>& collider : part.GetAll<Collider>()) {
            // Counted before the test, so the number is the place among all colliders of the part:
            // a good box and then a flat polygon give "Collider 2".
            ++number;
            if (!collider->IsShapeless()) continue;
            names.push_back(part.Has<HumanController>() ? fmt::format("Collider {} of {}", number, part.name)
                                                        : fmt::format("Collider {}", number));
        }
    }
    return names;
}

} // namespace jovra
