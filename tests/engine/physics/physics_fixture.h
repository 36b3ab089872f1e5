/*
 * Gives each physics test a World of its own, short ways to fill it, and a recorder for what
 * callbacks report. Zone, Ground and Crate build on Block, so an object is a static box until a
 * trigger flag or a Body makes it something else. Step then advances the world, and a Witness
 * added to an object turns its callbacks into text that a test can compare in order.
 */
#pragma once

#include "engine/core/world.h"
#include "engine/physics/effector.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "engine/physics/queries.h"
#include "support/near.h"

#include <gmock/gmock.h>

namespace jovra {

using testing::ElementsAre;
using testing::IsEmpty;

/// Notes each beginning and end as "begin Wall", and counts the stays.
struct Witness : Component {
    std::vector<std::string> events;
    int contactStays = 0;
    int triggerStays = 0;
    // These hooks run after the event is noted, so a hook finds its own event in the list; an
    // unset one is skipped.
    std::function<void(const Contact&)> onBegin;
    std::function<void(const Contact&)> onEnd;
    std::function<void(Collider&)> onEnter;

    void OnContactBegin(const Contact& contact) override {
        events.push_back("begin " + contact.OtherObject().name);
        if (onBegin) onBegin(contact);
    }
    void OnContactStay(const Contact&) override { ++contactStays; }
    void OnContactEnd(const Contact& contact) override {
        events.push_back("end " + contact.OtherObject().name);
        if (onEnd) onEnd(contact);
    }
    void OnTriggerEnter(Collider& other) override {
        events.push_back("enter " + other.Owner().name);
        if (onEnter) onEnter(other);
    }
    void OnTriggerStay(Collider&) override { ++triggerStays; }
    void OnTriggerExit(Collider& other) override { events.push_back("exit " + other.Owner().name); }

    // Empties the list as it returns it, so the next call gives only later events; the stay counts
    // keep running.
    std::vector<std::string> Take() { return std::exchange(events, {}); }
};

class PhysicsTest : public testing::Test {
protected:
    // Each frame lasts one physics step; a count of zero or less runs nothing.
    void Step(int count = 1) {
        while (count-- > 0) world.RunFrame(kStepSeconds);
    }

    /// A static box.
    static Object& Block(std::string name, Vec2 position, Vec2 size = {1, 1}) {
        Object& object = NewObject(std::move(name));
        object.SetPosition(position);
        object.Add<BoxCollider>(size);
        return object;
    }

    /// Its top is at y = 0.
    static Object& Ground() { return Block("Ground", {0, -0.5f}, {200, 1}); }

    static Object& Zone(Vec2 position, Vec2 size) {
        Object& zone = Block("Zone", position, size);
        zone.Get<Collider>()->SetTrigger(true);
        return zone;
    }

    static Body& Crate(Vec2 position, Vec2 size = {1, 1}) { return Block("Crate", position, size).Add<Body>(); }

    // Needs a body whose object has a collider, as Crate makes.
    static Collider& ColliderOf(const Body& body) { return *body.Get<Collider>(); }

    World world;
};

} // namespace jovra
