/*
 * Marks what touches the trigger and hands it to the phone camera controls as their selection.
 */
#include "world/controls/zone_select.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "world/controls/camera_movement_for_phone.h"

namespace jovra {

namespace {
constexpr Color kGreen{0, 1, 0, 1};
} // namespace

void ZoneSelect::OnTriggerEnter(Collider& other) {
    if (const Ref<SpriteRenderer> sprite = other.Get<SpriteRenderer>()) sprite->color = kGreen;
    // Replaces the list, so the latest arrival alone is selected; leaving the trigger does not
    // take it out again.
    CameraMovementForPhone::Main()->selectedObjects.assign(1, other.Owner());
}

void ZoneSelect::OnTriggerExit(Collider& other) {
    if (const Ref<SpriteRenderer> sprite = other.Get<SpriteRenderer>()) sprite->color = kWhite;
}

} // namespace jovra
