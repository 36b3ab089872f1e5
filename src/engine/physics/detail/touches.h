#pragma once

#include "engine/physics/contact.h"

#include <box2d/b2_world_callbacks.h>

#include <deque>

namespace jovra::physics {

class ColliderState;
class Simulation;

/// Two colliders in contact, or overlapping where one is a trigger: one record however many fixtures they have.
struct Touch {
    std::array<ColliderState*, 2> sides{}; ///< Null once it has ended.
    bool isTrigger = false;
    bool announced = false;
    std::array<bool, 2> told{}; ///< Which sides heard of the beginning, and so must hear of the end.
    bool lasting = true;

    int solverContacts = 0;
    /// The solver lost the contact to a rebuild or a freeze, not to motion, so it lasts while the shapes stay close.
    bool interrupted = false;
    std::uint64_t seenInStep = 0;

    /// The hardest pushed of the solver's contacts in that step.
    std::array<ContactPoint, 2> points{};
    std::size_t pointCount = 0;
    Vec2 normal; ///< From side 0 to side 1.
    float impulse = 0;

    ColliderState& Facing(const ColliderState& side) const { return *sides[sides[0] == &side ? 1 : 0]; }
};

/// Follows what touches what, and tells the objects once the solver is done.
class Touches final : public b2ContactListener {
public:
    /// A touch with all that its callbacks need, which outlives the states of its colliders.
    struct Report {
        struct Side {
            Collider* collider;
            Object* bodyObject; ///< Null unless that is another object than the collider's.
            Vec2 velocity;
        };
        const Touch* touch;
        std::array<Side, 2> sides;
    };

    explicit Touches(Simulation& simulation) : simulation_(simulation) {}

    static Touch* Find(const ColliderState& a, const ColliderState& b, bool isTrigger);

    /// After the solve: finds the triggers' overlaps, and decides which touches last.
    void Update();
    void SendTriggers();
    void SendContacts();

    /// Ends the touches of a collider that is leaving. Pass the result to `SendEnds` once its state is gone.
    static std::vector<Report> EndAll(ColliderState& collider);
    static void SendEnds(const std::vector<Report>& reports);

private:
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold* previous) override;
    void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override;

    Touch& FindOrAdd(ColliderState& a, ColliderState& b, bool isTrigger);
    void Record(Touch& touch, b2Contact& contact, const b2ContactImpulse& impulses) const;
    bool Lasts(const Touch& touch) const;
    void Send(Touch& touch);

    void FindOverlaps();
    void FindOverlapsOf(ColliderState& collider);
    void FindOverlapsAtImpact(ColliderState& striker, ColliderState& struck);
    bool IsUnseenPair(const ColliderState& a, const ColliderState& b) const;
    void SeeOverlap(ColliderState& a, ColliderState& b);

    Simulation& simulation_;
    std::deque<Touch> pool_;
    std::vector<Touch*> spare_;
    std::vector<Touch*> current_; ///< Oldest first. Ended ones stay until the next step, as callbacks may hold them.
    /// Whether the step's solve is over, so that what the solver is told now comes from its search for impacts.
    bool solved_ = false;
};

} // namespace jovra::physics
