/*
 * Turns a scene into a sorted list of facts, each a text with some numbers, so that objects can be
 * compared before and after a save. The constructor walks the parts below the given tops, NotePart
 * writes a fact for the part and passes on its joints, device and flesh, and Matches pairs two
 * such lists by position. Names hold a top's index, so both sides need their tops in the same
 * order. Facts are taken at construction, and later changes to the scene do not reach them.
 */
#pragma once

#include "devices/mechanic.h"
#include "engine/physics/joint.h"
#include "engine/render/sprite_renderer.h"
#include "living/animation_controller.h"
#include "living/first_aid.h"
#include "living/human_controller.h"
#include "mods/moded_object_data.h"
#include "world/objects/auto_mass.h"
#include "world/objects/breakable.h"
#include "world/objects/properties.h"

#include <fmt/ranges.h>
#include <gtest/gtest.h>

namespace jovra {

using Objects = std::vector<Ref<Object>>;

// A joint that none of the casts fits is told as friction, so a new joint class would pass for
// friction until it gets a line here.
inline const char* KindOf(const Ref<Joint>& joint) {
    if (joint.As<HingeJoint>()) return "hinge";
    if (joint.As<DistanceJoint>()) return "distance";
    if (joint.As<SpringJoint>()) return "spring";
    if (joint.As<FixedJoint>()) return "fixed";
    return joint.As<SliderJoint>() ? "slider" : "friction";
}

/// All that a save should keep of some top objects, read from the scene and not from any record. Places count from the
/// first part, and with a `facing` of -1 as in a mirror.
class Likeness {
public:
    // The list must not be empty, and its first top must yield a Properties, since origin_ is read
    // from there before any fact is noted.
    explicit Likeness(const Objects& tops, float facing = 1)
        : tops_(tops), facing_(facing), origin_(tops.at(0)->GetBelow<Properties>()->Owner().Position()) {
        for (const Ref<Object>& top : tops)
            for (const Ref<Properties>& part : top->GetAllBelow<Properties>()) NotePart(*part);
        // Sorting makes the order in which parts and joints are found irrelevant. Facts with equal
        // texts, such as two like joints between the same pair, stay in the order they were found.
        std::ranges::stable_sort(facts_, {}, &Fact::text);
    }

    testing::AssertionResult Matches(const Likeness& original, float tolerance = 1e-3f) const {
        const auto near = [tolerance](float a, float b) { return std::abs(a - b) <= tolerance; };
        // mismatch stops at the end of the shorter list, so a surplus fact on either side leaves
        // one iterator short of its end and fails the match.
        const auto [own, other] = std::ranges::mismatch(facts_, original.facts_, [&](const Fact& a, const Fact& b) {
            return a.text == b.text && std::ranges::equal(a.measures, b.measures, near);
        });
        if (own == facts_.end() && other == original.facts_.end()) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "\nis:  " << (own == facts_.end() ? "nothing" : own->Told())
                                           << "\nwas: " << (other == original.facts_.end() ? "nothing" : other->Told());
    }

private:
    struct Fact {
        std::string text;
        std::vector<float> measures{};

        std::string Told() const { return fmt::format("{} {}", text, measures); }
    };

    // Climbs to the nearest top, giving for example "0:Crate(Clone)/Lid"; the index tells apart
    // tops of one name. The climb ends at a top even if that has a parent. An object below no top
    // gets its path without an index.
    std::string NameOf(const Ref<Object>& object) const {
        if (!object) return "none";
        if (Contains(tops_, object)) return fmt::format("{}:{}", IndexOf(tops_, object), object->name);
        return object->Parent() ? NameOf(object->Parent()) + "/" + object->name : object->name;
    }

    // With an origin of (20, 4) and a facing of -1, the point (22, 5) becomes (-2, 1).
    Vec2 Place(Vec2 point) const { return (point - origin_) * Vec2(facing_, 1); }

    void NotePart(const Properties& part) {
        Object& object = part.Owner();
        const std::string name = NameOf(object);
        const Ref<Body> body = object.Get<Body>();
        const Ref<Breakable> breakable = object.Get<Breakable>();
        const Ref<ModedObjectData> mod = object.GetAbove<ModedObjectData>();
        // A save lists the bandages of a limb, but has no field for where on it they sit.
        const Ref<Bandage> bandage = object.Get<Bandage>();
        const Vec2 at = Place((bandage && bandage->weared ? *bandage->trgObject : object).Position());
        const Vec3 scale = object.WorldScale();
        // In a mirror the angle and the x scale change sign. An object turned by 30 degrees has a
        // Right().y of 0.5, its mirror image -0.5, and the facing of -1 turns that back to 0.5;
        // Right().x is the same for both.
        facts_.push_back({fmt::format("{} id {} mod '{}' body {} static {} welded {} layer {} gravity {} breakable {}",
                                      name, part.objectId, mod ? mod->id : "", bool(body), body && body->IsStatic(),
                                      object.Has<RigidBodyData>(), part.LastingLayer(), part.gravity,
                                      breakable && breakable->breakable),
                          {at.x, at.y, object.Right().x, object.Right().y * facing_, scale.x * facing_, scale.y}});

        for (const Ref<Joint>& joint : object.GetAll<Joint>()) NoteJoint(name, joint);
        for (const Constraint& link : part.constraints)
            facts_.push_back({fmt::format("{} link {} to {}", name, link.constraintId, NameOf(link.endObject))});
        if (const Ref<Mechanic> device = object.Get<Mechanic>()) NoteDevice(name, *device);
        if (const Ref<HumanController> human = object.Get<HumanController>()) NoteFlesh(name, *human);
    }

    void NoteJoint(const std::string& name, const Ref<Joint>& joint) {
        const Ref<Object> other = joint->ConnectedBody() ? Ref<Object>(joint->ConnectedBody()->Owner()) : nullptr;
        const Ref<HingeJoint> hinge = joint.As<HingeJoint>();
        Fact fact{fmt::format("{} {} to {} limited {} breaks at {}", name, KindOf(joint), NameOf(other),
                              hinge && hinge->UsesLimits(), joint->BreakForce())};
        if (hinge) fact.measures = {joint->Anchor().x, joint->Anchor().y};
        if (const Ref<LengthJoint> line = joint.As<LengthJoint>(); line && other) {
            // The far anchor is in the space of the other object, so it goes through the world to
            // be counted from the origin. The near one stays local and has to be the same in a
            // mirrored copy.
            const Vec2 end = Place(other->PointToWorld(line->ConnectedAnchor()));
            fact.measures = {line->Anchor().x, line->Anchor().y, end.x, end.y, line->Length()};
        }
        facts_.push_back(std::move(fact));
    }

    void NoteDevice(const std::string& name, const Mechanic& device) {
        Fact fact{name + " drives", {device.activationInput}};
        for (const Ref<Mechanic>& driven : device.activationConnects) fact.text += " " + NameOf(driven->Owner());
        for (const GateData& parameter : device.inputData) fact.measures.push_back(parameter.value);
        facts_.push_back(std::move(fact));
    }

    void NoteFlesh(const std::string& name, const HumanController& part) {
        // The skin is hashed byte by byte, so a single changed texel alters the text.
        const auto texels = part.Get<SpriteRenderer>()->sprite->texture->Texels();
        const std::string_view skin(reinterpret_cast<const char*>(texels.data()), texels.size_bytes());
        const Color blood = part.BloodColor();
        facts_.push_back(
            {fmt::format("{} wears {} holds {} skin {} attached {} infected {} immortal {} burns {} ordered {}", name,
                         part.clothesIds, NameOf(part.takenObj), std::hash<std::string_view>()(skin),
                         part.rootIndex == 0, part.infected, part.isImmortal, part.properties->canBurn,
                         part.animController->animationIndex),
             {part.health / kFullHealth, part.blood / kFullHealth, part.Integrity() / kFullHealth, blood.r, blood.g}});
    }

    Objects tops_;
    float facing_;
    Vec2 origin_;
    std::vector<Fact> facts_;
};

} // namespace jovra
