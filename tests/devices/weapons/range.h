#pragma once

#include "living/head.h"
#include "living/human_controller.h"
#include "shell/names.h"
#include "support/prop_scene.h"

namespace jovra {

/// Flat ground at y = 0. Each test runs plain and mirrored: `At` counts x along the way that its items face.
class FiringRange : public PropScene, public testing::WithParamInterface<float> {
protected:
    static float Facing() { return GetParam(); }
    static Vec2 Ahead(Vec2 offset) { return {offset.x * Facing(), offset.y}; }
    static Vec2 At(float x, float y) { return Vec2(80, 0) + Ahead({x, y}); }

    void Reset() { OpenMap("Default"); }
    void Wait(float seconds) { world.RunFor(seconds); }

    /// Waits so long at most, and tells whether `done` came true.
    template <class Done>
    bool WaitUntil(Done done, float seconds) {
        for (int frames = RoundToInt(seconds * 60); frames > 0 && !done(); --frames) RunFrame();
        return static_cast<bool>(done());
    }

    static Ref<Object> Place(std::string_view item, Vec2 position, float angle = 0, Vec2 velocity = {}) {
        Ref<Object> placed = Spawn(item, position, velocity);
        placed->SetLocalScale(Vec2(Facing(), 1));
        placed->SetAngle(angle * Facing());
        return placed;
    }

    /// Frozen in the air, with all its parts.
    static Ref<Object> Mount(std::string_view item, Vec2 position, float angle = 0) {
        Ref<Object> mounted = Place(item, position, angle);
        for (const Ref<Properties>& part : mounted->GetAllBelow<Properties>()) part->Freeze();
        return mounted;
    }

    static Ref<Object> Float(std::string_view item, Vec2 position, float angle = 0, Vec2 velocity = {}) {
        Ref<Object> floating = Place(item, position, angle, velocity);
        StateOf(floating).gravity = false;
        floating->Get<Body>()->SetGravityScale(0);
        return floating;
    }

    static Ref<HumanController> PartOf(const Ref<Object>& human, std::string_view name) {
        return human->Find(name)->Get<HumanController>();
    }

    /// The health that its parts have lost, a destroyed part counting in full.
    static float Harm(const Ref<Object>& human) {
        float harm = kPartsOfAHuman * kFullHealth;
        if (human) ForEachPart(*human, [&harm](const HumanController& part) { harm -= part.health; });
        return harm;
    }

    static Vec2 VelocityOf(const Ref<Object>& object) { return object->Get<Body>()->Velocity(); }

    /// Waits for the scene's transition to be gone first.
    int CountObjects() {
        Wait(2);
        int count = 0;
        ForEachObject([&count](const Object&) { ++count; });
        return count;
    }

    static Ref<Object> CloneOf(const Ref<Object>& original) { return FindObject(original->name + "(Clone)"); }

    static void Flood(Vec2 centre, Vec2 size) {
        Object& water = NewObject("Water");
        water.tag = tags::Water;
        water.SetLayer(layers::Water);
        water.SetPosition(centre);
        water.Add<BoxCollider>(size).SetTrigger(true);
    }
};

#define BOTH_WAYS(Suite)                                                                                               \
    INSTANTIATE_TEST_SUITE_P(, Suite, testing::Values(1.f, -1.f),                                                      \
                             [](const auto& run) { return run.param > 0 ? "Plain" : "Mirrored"; })

} // namespace jovra
