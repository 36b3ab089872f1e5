/*
 * Tracks a part's wounds as two lists, places in local space and the bleeding effects played
 * there, plus a count that sets how fast blood is lost. OpenWound adds to them and has the oldest
 * trimmed, Bleed spends the blood, and CloseWounds empties the lists. Frost stops the effects but
 * keeps the places, so that ReopenWounds can play them again after the thaw.
 */
#include "engine/core/world.h"
#include "engine/physics/joint.h"
#include "living/gore.h"
#include "living/human_controller.h"

namespace jovra {

namespace {

constexpr int kMostWounds = 3; ///< Kept when another one opens.
constexpr float kPuffGapSeconds = 0.1f;
constexpr float kStiffnessPerDegree = 0.25f; ///< Torque that a frozen joint holds, for each degree of frost.

} // namespace

bool HumanController::OpenWound(Vec2 pos, float ang, const Ref<Object>& effect) {
    const bool bleeds = blood > 0 && isGoreOn && Temperature() > 0;
    if (bleeds) {
        AddBleedingEffect(effect, pos, ang);
        // Runs before the new place is added, so three effects can stand beside four places and a
        // count of 4.
        CheckWoundsAndPossitionsCount();
    }
    ++woundCount;
    woundsPositions.push_back(Owner().PointToLocal(pos));
    return bleeds;
}

void HumanController::AddBleedingEffect(const Ref<Object>& effect, Vec2 pos, float ang) {
    Object& bleeding = PlayTinted(effect, pos, ang, BloodColor());
    bleeding.SetParent(Owner());
    woundsGameObjects.emplace_back(bleeding);
}

void HumanController::PuffBlood(Vec2 pos, float ang) {
    if (particleSpawnTicker_ != 0) return;
    PlayTinted(BloodPuff, pos, ang, BloodColor());
    particleSpawnTicker_ += kPuffGapSeconds;
}

void HumanController::SprayBite(Vec2 pos) {
    PlayTinted(Temperature() > 0 ? BiteEffect : FreezedBiteEffect, pos, 0, BloodColor());
}

void HumanController::CheckWoundsAndPossitionsCount() {
    if (std::ssize(woundsPositions) > kMostWounds) {
        woundsPositions.erase(woundsPositions.begin());
        woundCount = kMostWounds;
    }
    if (std::ssize(woundsGameObjects) > kMostWounds) {
        StopOldestBleeding();
        woundCount = kMostWounds;
    }
}

void HumanController::StopOldestBleeding() {
    // Prune can leave the list empty, hence the test before front().
    Prune(woundsGameObjects);
    if (woundsGameObjects.empty()) return;
    StopIfParticle(*woundsGameObjects.front());
    woundsGameObjects.erase(woundsGameObjects.begin());
}

void HumanController::CloseWounds() {
    for (const Object& child : Owner().Children()) StopIfParticle(child);
    woundCount = 0;
    woundsPositions.clear();
    woundsGameObjects.clear();
}

void HumanController::StopBleeding() {
    CloseWounds();
    woundsStopped = true;
}

void HumanController::Bleed() {
    // Whole division: one wound costs nothing, two or three cost 1 a second, four cost 2.
    const int bloodPerSecond = woundCount / 2;
    ChangeBlood(-Time().dt * static_cast<float>(bloodPerSecond));
    if (blood != 0) return;

    // A neighbour just has its blood set to 0 here; when its own Bleed runs, it finds that, loses
    // its health and drains the parts next to it.
    const auto drain = [](const Ref<Object>& object) {
        if (const auto part = object ? object->Get<HumanController>() : nullptr) part->blood = 0;
    };
    health = 0;
    drain(Owner().Parent());
    drain(RagdollRoot().Child(rootIndex));
    for (Object& child : Owner().Children()) {
        drain(child);
        StopIfParticle(child);
    }
}

void HumanController::OnTemperatureChanged() {
    if (Temperature() >= 0) {
        if (woundsStopped) ReopenWounds();
        Destroy(frictionJoint);
        return;
    }

    // Done once for a freeze, as woundsStopped then stays set until the thaw.
    if (!woundsStopped) {
        Owner().ForEach(StopIfParticle);
        woundCount = 0;
        woundsStopped = true;
        woundsGameObjects.clear();
    }
    if (frictionJoint) {
        // The temperature is below 0 here, so the minus makes the torque positive: -20 degrees
        // gives 5.
        frictionJoint->SetMaxTorque(-kStiffnessPerDegree * Temperature());
    } else if (hinge && hinge->ConnectedBody()) {
        frictionJoint = Owner().Add<FrictionJoint>();
        frictionJoint->SetConnectedBody(hinge->ConnectedBody());
    }
}

void HumanController::ReopenWounds() {
    // OpenWound does not trim the places while nothing bleeds, so they can pile up during a frost.
    // The newest three are kept.
    if (std::ssize(woundsPositions) > kMostWounds)
        woundsPositions.erase(woundsPositions.begin(), woundsPositions.end() - kMostWounds);
    if (blood > 0 && isGoreOn)
        for (const Vec2& wound : woundsPositions) AddBleedingEffect(bloodEffect, Owner().PointToWorld(wound), 0);
    while (std::ssize(woundsGameObjects) > kMostWounds) StopOldestBleeding();
    woundsStopped = false;
    woundCount = static_cast<int>(woundsPositions.size());
}

} // namespace jovra
