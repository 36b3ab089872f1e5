/*
 * Gives the tests humans on a flat map and the means to handle and judge them. A patient keeps
 * references to its root and parts from the moment of creation, so a part is found by its index
 * even after it has been torn off and moved elsewhere. The ward creates patients, unstarted,
 * settled or frozen, and can burst a part, drag it or count its marks. The world only advances
 * where a method or a test runs it.
 */
#pragma once

#include "content/living/anatomy.h"
#include "content/living/living.h"
#include "content/workshop/props.h"
#include "engine/physics/joint.h"
#include "living/animation_controller.h"
#include "living/head.h"
#include "living/pixel.h"
#include "shell/settings_data.h"
#include "support/prop_scene.h"

namespace jovra {

using namespace anatomy;

/// A human whose parts can be reached wherever they end up.
struct Patient {
    Ref<Object> root;
    // Taken in the order of the hierarchy, which must agree with the indices from anatomy. A part
    // that has burst leaves an empty reference in its place, so the others keep their numbers.
    std::vector<Ref<HumanController>> parts;

    // Dereferences without asking, so a part that may be gone has to be tested through the list
    // first. An index out of range throws.
    HumanController& operator[](int index) const { return *parts.at(static_cast<std::size_t>(index)); }
    Object& Part(int index) const { return (*this)[index].Owner(); }
    Vec2 At(int index) const { return Part(index).Position(); }
    Head& Brain() const { return *(*this)[kHead].headScript; }
    void Order(int index) const { root->Get<AnimationController>()->Order(index); }

    template <class Test>
    int Count(Test test) const {
        return static_cast<int>(std::ranges::count_if(parts, [&](const auto& part) { return part && test(*part); }));
    }
    int Alive() const {
        return Count([](const HumanController& part) { return part.health > 0; });
    }
    /// Parts that are broken or torn off.
    int Maimed() const {
        return Count([](const HumanController& part) { return part.isBoneBreak || part.rootIndex != 0; });
    }
    bool IsUnhurt() const {
        // Parts that are gone are not counted, so a human that lost one never reaches the full
        // number. This also stops the expression before it asks a missing head for its integrity.
        return Count([](const HumanController& part) { return part.health == 100 && part.blood == 100; }) ==
                   kPartCount &&
               Maimed() == 0 && Brain().integrity == kFullIntegrity;
    }
    // The head must be above 1.5 and less than 0.2 to the side of the hips. Both parts must still
    // exist.
    bool IsUpright() const { return At(kHead).y > 1.5f && std::abs(At(kHead).x - At(kLowerBody).x) < 0.2f; }
};

/// Humans on the flat map.
class Ward : public PropScene {
protected:
    static constexpr float kStandingHeight = 1;

    /// It has not started yet.
    static Patient Create(Vec2 position = {0, kStandingHeight}, float facing = 1, Blueprint blueprint = Human) {
        Object& root = Clone(Shared(blueprint), position);
        // A facing of -1 mirrors the whole human, and is set before its first frame.
        root.SetLocalScale(Vec2(facing, 1));
        return {root, root.GetAllBelow<HumanController>()};
    }

    Patient Admit(float x = 0, float facing = 1, Blueprint blueprint = Human) {
        Patient patient = Create({x, kStandingHeight}, facing, blueprint);
        world.RunFor(0.3f);
        return patient;
    }

    /// Every part stays where it is, whatever befalls it.
    Patient AdmitFrozen(float x = 0, float facing = 1) {
        Patient patient = Create({x, kStandingHeight + 0.5f}, facing);
        // Frozen before the first frame, so that it hangs half a unit higher than usual and never
        // begins to fall.
        for (const auto& part : patient.parts) part->properties->Freeze();
        world.RunFor(0.05f);
        return patient;
    }

    static void Burst(HumanController& part) {
        // With the ticker set this high beforehand, a hit without any damage is enough to burst
        // the part. The world has to run before the part is gone.
        part.damageTicker = 20001;
        part.Hit(part.Owner().Position(), 0);
    }

    /// Pulls as a finger does, in straight lines at a steady speed, and holds still for a moment at the end.
    void Drag(Object& part, const std::vector<Vec2>& moves, float speed) {
        TargetJoint& finger = part.Add<TargetJoint>();
        finger.SetAnchor({0, -0.1f});
        finger.SetFrequency(20);
        // Starts where the anchor is now, so the first frame does not jerk the part.
        Vec2 from = part.PointToWorld(finger.Anchor());
        for (const Vec2& move : moves) {
            // A move of {2, 4} is 4.47 long and at a speed of 8 takes 34 frames. A move too short
            // for one frame skips the loop, and with it the division by zero.
            const int frames = RoundToInt(Length(move) / speed * 60);
            for (int frame = 1; frame <= frames; ++frame) {
                finger.SetTarget(from + move * (static_cast<float>(frame) / static_cast<float>(frames)));
                world.RunFrame(1 / 60.f);
            }
            from += move;
        }
        // The finger still holds here, so the part can stop swinging before it is let go.
        world.RunFor(1.5f);
        Destroy(finger);
    }

    /// How many pixels of a part differ clearly from its skin.
    static int MarkedPixels(const HumanController& part) {
        const auto live = part.pixel->texture->Texels();
        const auto skin = part.pixel->firstTexture2D->Texels();
        int marked = 0;
        for (std::size_t i = 0; i < live.size(); ++i)
            marked += live[i].a != skin[i].a || std::abs(live[i].g - skin[i].g) > 30;
        return marked;
    }

    static int Running(std::string_view templateName) {
        int count = 0;
        // Matches the start of the name, so a short prefix can take in several kinds of effect at
        // once.
        ForEachObject([&](const Object& object) { count += object.name.starts_with(templateName); });
        return count;
    }
};

} // namespace jovra
