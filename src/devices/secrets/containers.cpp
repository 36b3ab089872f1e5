/*
 * Containers that give up their contents or burst when handled roughly. One counts up-and-down
 * reversals frame by frame and, past a limit, hands its pieces to a simple scripted fall that
 * needs no body. The other waits for one hard contact, then sets off effects, an alarm and the
 * change to another scene.
 */
#include "devices/secrets/containers.h"

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "engine/render/lighting.h"
#include "engine/render/sprite_renderer.h"
#include "shell/global_setting.h"
#include "shell/names.h"
#include "shell/scene_change.h"
#include "world/controls/camera_movement_for_phone.h"
#include "world/objects/decal_manager.h"
#include "world/objects/sound_controller.h"

namespace jovra {

namespace {

constexpr float kShakesToOpen = 60;
constexpr float kMostShakes = 100;
constexpr float kShakesLostPerFrame = 0.001f;
constexpr float kLoudestJolt = 0.1f; ///< The change in the distance moved in a frame.

constexpr float kFallPerStep = 0.03f;
constexpr float kBottomOfTheWorld = -30;

constexpr float kBurstSpeed = 25;
constexpr Color kStain{0.1764f, 0, 0.349f, 0.3f};
constexpr Color kAlarmLight{0.8f, 0.2f, 0.2f, 1};
constexpr float kAlarmSeconds = 9;

} // namespace

void ShakeEasterEgg::OnStart() {
    lastY = container->Position().y;
}

void ShakeEasterEgg::OnFrame() {
    const float y = container->Position().y;
    // The old height less the new one, so a positive value means downward. A product below zero in
    // the next line means that the direction has turned.
    const float velocity = std::exchange(lastY, y) - y;
    if (lastVelocity * velocity < 0) {
        ++shackes;
        // An empty container still counts shakes but makes no sound. Going from 0.03 to -0.02 is a
        // jolt of 0.05, which plays at half volume.
        if (container->ChildCount() > 0)
            rattleSound->PlayOneShot(rattleSound->clip, Clamp01(std::abs(velocity - lastVelocity) / kLoudestJolt));
    }
    // Nothing moves in a frame without a physics step, and on a fast screen that is most of them.
    if (velocity != 0) lastVelocity = velocity;

    // One shake takes 1000 frames to be forgotten. Because of that loss 60 quick ones fall just
    // short, and the 61st opens it.
    shackes = Clamp(shackes - kShakesLostPerFrame, 0, kMostShakes);
    if (shackes > kShakesToOpen) BreakOpen();
}

void ShakeEasterEgg::BreakOpen() {
    shackes = 0;
    if (container->ChildCount() > 0) openSound->Play();
    for (const Ref<Object>& piece : container->ChildList()) {
        piece->Add<FakePhysic>();
        // The container's parent is the prop, so the pieces move up to the prop's own level and no
        // longer follow its movements.
        piece->SetParent(container->Parent()->Parent());
    }
}

void FakePhysic::OnStart() {
    xShift = RandomFloat(-0.5f, 0.5f);
    yShift = RandomFloat(0.4f, 0.7f);
    rotation = RandomFloat(-0.2f, 0.2f);
}

void FakePhysic::OnStep() {
    Object& piece = Owner();
    piece.SetPosition(piece.Position() + Vec2(xShift, yShift));
    piece.SetAngle(piece.Angle() + rotation);
    // Lowered after the move, so a piece that starts at 0.4 rises for 14 steps before it begins to
    // fall.
    yShift -= kFallPerStep;
    if (piece.Position().y < kBottomOfTheWorld) Destroy(piece);
}

void BioHazard::OnContactBegin(const Contact& contact) {
    if (contact.RelativeSpeed() <= kBurstSpeed) return;

    Clone(explosion, Owner().Position3());
    // The stain goes where the last contact point is, so the contact must have at least one.
    GlobalSetting::decalManager->AddDecal(contact.OtherObject(), decal_kinds::Stain,
                                          Vec3(contact.points.back().position, 0), Vec3(1), kStain);
    CameraMovementForPhone::Main()->shakeIntensity = 1;
    globalLight->color = kAlarmLight;
    alarmSource->Play();
    EmitSound(explosionSound, Owner().Position3());

    // The prop is fixed and made invisible instead of destroyed, so it stays where it burst while
    // the alarm runs.
    if (const Ref<Body> body = Get<Body>()) body->SetType(BodyType::Static);
    Get<SpriteRenderer>()->color = kWhite.WithAlpha(0);
    Run(LeaveScene(scenes::MainMenu, kAlarmSeconds));
    text->SetActive(false);
}

} // namespace jovra
