#include "engine/physics/detail/seams.h"
#include "engine/physics/detail/simulation.h"

namespace jovra::physics {

namespace {

/// In units: how far apart two shapes may lie and still keep an interrupted contact.
constexpr float kContactMargin = 0.01f;
/// Units a second: the slowest impact that bounces, as Box2D has it.
constexpr float kSlowestBounce = 1;
/// In units: how much height a landing body gains as the solver lifts it out of what it sank into.
constexpr float kLandingLift = 0.03f;

/// Each bounce must lose more height than the lift gives back, or a lively body bounces on the lift alone for ever:
/// the livelier the contact, the faster the slowest impact that may still bounce. A perfect bounce is left to last.
float SlowestBounce(float restitution, float gravity) {
    if (restitution <= 0 || restitution >= 1) return kSlowestBounce;
    return std::max(kSlowestBounce, std::sqrt(2 * gravity * kLandingLift / (1 - restitution * restitution)));
}

/// The part of gravity that pulls the two sides back into the contact once they bounce apart: none for a wall, nor for
/// a body that has no gravity.
float GravityInto(const b2Contact& contact, b2Vec2 gravity) {
    const auto pull = [gravity](const b2Fixture& fixture) {
        const b2Body& body = *fixture.GetBody();
        return body.GetType() == b2_dynamicBody ? body.GetGravityScale() * gravity : b2Vec2_zero;
    };
    b2WorldManifold manifold;
    contact.GetWorldManifold(&manifold);
    // The normal points from A to B.
    return std::max(0.f, -b2Dot(pull(*contact.GetFixtureB()) - pull(*contact.GetFixtureA()), manifold.normal));
}

/// Whether the two sides move apart at every point of the contact.
bool Parting(const b2Contact& contact) {
    const b2Body& a = *contact.GetFixtureA()->GetBody();
    const b2Body& b = *contact.GetFixtureB()->GetBody();
    b2WorldManifold manifold;
    contact.GetWorldManifold(&manifold);
    for (int i = 0; i < contact.GetManifold()->pointCount; ++i) {
        const b2Vec2 point = manifold.points[i];
        const b2Vec2 relative = b.GetLinearVelocityFromWorldPoint(point) - a.GetLinearVelocityFromWorldPoint(point);
        if (b2Dot(relative, manifold.normal) <= 0) return false;
    }
    return true;
}

Touches::Report ReportOf(const Touch& touch) {
    const auto sideOf = [](const ColliderState& state) -> Touches::Report::Side {
        if (!state.body) return {&state.collider, nullptr, {}};
        Object* const bodyObject = &state.body->body.Owner();
        return {&state.collider, bodyObject == &state.collider.Owner() ? nullptr : bodyObject,
                FromSolver(state.body->velocityBeforeStep)};
    };
    return {&touch, {sideOf(*touch.sides[0]), sideOf(*touch.sides[1])}};
}

void Deliver(Component& receiver, Callback callback, const Contact& contact) {
    switch (callback) {
    case kOnContactBegin: return receiver.OnContactBegin(contact);
    case kOnContactStay: return receiver.OnContactStay(contact);
    case kOnContactEnd: return receiver.OnContactEnd(contact);
    case kOnTriggerEnter: return receiver.OnTriggerEnter(contact.other);
    case kOnTriggerStay: return receiver.OnTriggerStay(contact.other);
    default: return receiver.OnTriggerExit(contact.other);
    }
}

void Tell(const Touches::Report& report, std::size_t side, Callback callback) {
    const auto& own = report.sides[side];
    const auto& other = report.sides[1 - side];
    const Touch& touch = *report.touch;
    for (Object* object : {&own.collider->Owner(), own.bodyObject}) {
        if (!object) continue;
        object->Notify(callback, [&](Component& receiver) {
            Deliver(receiver, callback,
                    {*own.collider, *other.collider, other.velocity - own.velocity,
                     side == 0 ? -touch.normal : touch.normal, std::span(touch.points).first(touch.pointCount)});
        });
    }
}

void TellEnd(const Touches::Report& report) {
    for (const std::size_t side : {0, 1})
        if (report.touch->told[side]) Tell(report, side, report.touch->isTrigger ? kOnTriggerExit : kOnContactEnd);
}

Touches::Report End(Touch& touch) {
    Touches::Report report = ReportOf(touch);
    for (ColliderState*& side : touch.sides) RemoveFirst(std::exchange(side, nullptr)->touches, &touch);
    return report;
}

Touch* TouchOf(b2Contact& contact) {
    return Touches::Find(ColliderState::Of(*contact.GetFixtureA()), ColliderState::Of(*contact.GetFixtureB()), false);
}

} // namespace

Touch* Touches::Find(const ColliderState& a, const ColliderState& b, bool isTrigger) {
    if (b.touches.size() < a.touches.size()) return Find(b, a, isTrigger);
    for (Touch* touch : a.touches)
        if (&touch->Facing(a) == &b && touch->isTrigger == isTrigger) return touch;
    return nullptr;
}

Touch& Touches::FindOrAdd(ColliderState& a, ColliderState& b, bool isTrigger) {
    if (Touch* known = Find(a, b, isTrigger)) return *known;
    if (spare_.empty()) spare_.push_back(&pool_.emplace_back());
    Touch& touch = *spare_.back();
    spare_.pop_back();
    touch = {.sides = {&a, &b}, .isTrigger = isTrigger};
    for (auto* list : {&current_, &a.touches, &b.touches}) list->push_back(&touch);
    return touch;
}

void Touches::BeginContact(b2Contact* contact) {
    ColliderState& a = ColliderState::Of(*contact->GetFixtureA());
    ColliderState& b = ColliderState::Of(*contact->GetFixtureB());
    // Once, as the contact begins: its bounciness, its normal and the world's gravity stay much as they are while it
    // lasts.
    contact->SetRestitutionThreshold(
        SlowestBounce(contact->GetRestitution(), GravityInto(*contact, simulation_.world.GetGravity())));
    Touch& touch = FindOrAdd(a, b, false);
    ++touch.solverContacts;
    touch.interrupted = false;
    Record(touch, *contact, {});
    FindOverlapsAtImpact(a, b);
    FindOverlapsAtImpact(b, a);
}

void Touches::EndContact(b2Contact* contact) {
    Touch* const touch = TouchOf(*contact);
    if (!touch) return;
    --touch->solverContacts;
    touch->interrupted = !simulation_.world.IsLocked();
}

void Touches::PreSolve(b2Contact* contact, const b2Manifold* previous) {
    // After the solve, the search for impacts within the step winds a body that sank deeper than it allows back to
    // where the step began, lifts it out, and moves it the whole step again. A contact that the solve has already met
    // and sent apart needs none of that: the lift would come on top of the bounce's own rise, and a lively body would
    // gain height at every landing.
    if (solved_ && previous->pointCount > 0 && Parting(*contact)) {
        contact->SetEnabled(false);
        return;
    }
    HideSeams(*contact);
}

void Touches::PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) {
    solved_ = true;
    if (Touch* touch = TouchOf(*contact)) Record(*touch, *contact, *impulse);
}

void Touches::Record(Touch& touch, b2Contact& contact, const b2ContactImpulse& impulses) const {
    const float total = impulses.normalImpulses[0] + (impulses.count > 1 ? impulses.normalImpulses[1] : 0);
    if (touch.seenInStep == simulation_.StepCount() && total <= touch.impulse) return;
    touch.seenInStep = simulation_.StepCount();
    touch.impulse = total;

    b2WorldManifold manifold;
    contact.GetWorldManifold(&manifold);
    const bool sameWayRound = &ColliderState::Of(*contact.GetFixtureA()) == touch.sides[0];
    touch.normal = FromSolver(sameWayRound ? manifold.normal : -manifold.normal);
    touch.pointCount = static_cast<std::size_t>(contact.GetManifold()->pointCount);
    for (std::size_t i = 0; i < touch.pointCount; ++i) {
        touch.points[i] = {FromSolver(manifold.points[i])};
        if (i >= static_cast<std::size_t>(impulses.count)) continue;
        touch.points[i].normalImpulse = impulses.normalImpulses[i];
        touch.points[i].tangentImpulse = impulses.tangentImpulses[i];
    }
}

bool Touches::Lasts(const Touch& touch) const {
    if (touch.isTrigger) return touch.seenInStep == simulation_.StepCount();
    if (touch.solverContacts > 0) return true;
    const ColliderState& a = *touch.sides[0];
    const ColliderState& b = *touch.sides[1];
    return touch.interrupted && !a.IsTrigger() && !b.IsTrigger() && simulation_.MayMeet(a, b) &&
           a.shape.Overlaps(a.SolverPose(), b.shape, b.SolverPose(), kContactMargin);
}

void Touches::Update() {
    solved_ = false;
    FindOverlaps();
    std::erase_if(current_, [this](Touch* touch) {
        if (touch->sides[0])
            touch->lasting = Lasts(*touch);
        else
            spare_.push_back(touch);
        return !touch->sides[0];
    });
}

void Touches::SendTriggers() {
    for (Touch* touch : current_)
        if (touch->isTrigger) Send(*touch);
}

void Touches::SendContacts() {
    for (Touch* touch : current_)
        if (!touch->isTrigger) Send(*touch);
}

// A touch that began and ended within one step is announced now and ended after the next.
void Touches::Send(Touch& touch) {
    if (!touch.sides[0]) return;
    const bool begins = !std::exchange(touch.announced, true);
    if (!begins && !touch.lasting) {
        TellEnd(End(touch));
        return;
    }
    const Callback callback =
        touch.isTrigger ? (begins ? kOnTriggerEnter : kOnTriggerStay) : (begins ? kOnContactBegin : kOnContactStay);
    const Report report = ReportOf(touch);
    simulation_.hidesImpacts = callback == kOnTriggerEnter;
    // The first side's callback may switch either collider off.
    for (std::size_t side = 0; side < 2 && touch.sides[0]; ++side) {
        touch.told[side] = true;
        Tell(report, side, callback);
    }
    simulation_.hidesImpacts = false;
}

std::vector<Touches::Report> Touches::EndAll(ColliderState& collider) {
    std::vector<Report> reports;
    while (!collider.touches.empty()) reports.push_back(End(*collider.touches.front()));
    return reports;
}

void Touches::SendEnds(const std::vector<Report>& reports) {
    std::ranges::for_each(reports, TellEnd);
}

} // namespace jovra::physics
