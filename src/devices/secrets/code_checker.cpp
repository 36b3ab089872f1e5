/*
 * Checks typed text against a stored scrambled form and starts what it opens. One kind starts an
 * animation, whose messages come back through `OnMessage` and run the show step by step; the other
 * plays a sound and leaves for another scene. While the first is unlocked, its late frame keeps
 * overwriting camera, light and time scale, until `ResetColor` ends that.
 */
#include "devices/secrets/code_checker.h"

#include "devices/secrets/plates.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/render/text.h"
#include "engine/ui/image.h"
#include "engine/ui/text_field.h"
#include "mods/editor/mod_packer.h"
#include "shell/names.h"
#include "shell/scene_change.h"
#include "world/controls/camera_movement_for_phone.h"
#include "world/controls/slow_motion.h"

namespace jovra {

namespace {

constexpr float kHeldCameraZ = -10;
constexpr float kHeldCameraSize = 1;
constexpr float kStarlight = 0.35f;
constexpr float kDoorSeconds = 1;

// Characters from 0x10000 up become a surrogate pair: 0x1f600 gives 0xd83d and 0xde00. The low
// half needs no subtraction, because 0x10000 is a multiple of 0x400 and leaves the lowest ten bits
// as they are.
std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    while (!text.empty()) {
        const char32_t character = PopCharacter(text);
        if (character < 0x10000) {
            units += static_cast<char16_t>(character);
        } else {
            units += static_cast<char16_t>(0xd800 + ((character - 0x10000) >> 10));
            units += static_cast<char16_t>(0xdc00 + (character & 0x3ff));
        }
    }
    return units;
}

void AllowCameraMoves(bool allowed) {
    CameraMovementForPhone& controller = *CameraMovementForPhone::Main();
    controller.canZoom = controller.canDrag = allowed;
}

} // namespace

void CodeField::CheckText() {
    std::string digits;
    for (const char16_t unit : ModPacker::EncryptJson(ToUtf16(inputField->Text()))) digits += std::to_string(unit);
    // An empty result is refused even if `code` is empty too, and `unlocked` keeps further checks
    // from starting the opening again.
    if (unlocked || digits.empty() || digits != code) return;

    // Set before the call, and for `CodeChecker` it also switches on the work of the late frame.
    unlocked = true;
    Log("Unlocked");
    Unlock();
}

void CodeChecker::Unlock() {
    AllowCameraMoves(false);
    animator->SetTrigger(unlock_cues::Unlock);
}

// Late, so as to have the last word over the touch controller and the time control.
void CodeChecker::OnLateFrame() {
    if (!unlocked) return;
    Camera& camera = *Camera::Main();
    camera.Owner().SetPosition(Vec3(viewPoint, kHeldCameraZ));
    camera.size = kHeldCameraSize;
    // `intensity` and `grayScale` are applied anew in every frame, so a change to either shows
    // without another call.
    ShowLight();

    if (const Ref<SlowMotion> time = camera.Get<SlowMotion>()) time->Play();
    // Comes after `Play`, so that normal speed is what stands at the end of the frame.
    SetTimeScale(1);
}

void CodeChecker::ShowLight() const {
    globalLight->intensity = intensity;
    backGround->color = {grayScale, grayScale, grayScale, 1};
}

// Takes the cues that the clip sends. `Unlock` is missing here because it goes the other way, as a
// trigger to the animator.
void CodeChecker::OnMessage(const Message& message) {
    if (message.Is(unlock_cues::PlayFirstSparkle)) PlayFirstSparkle();
    if (message.Is(unlock_cues::PlaySecondSparkle)) PlaySecondSparkle();
    if (message.Is(unlock_cues::SpawnCake)) SpawnCake();
    if (message.Is(unlock_cues::PlayCakerSound)) PlayCakerSound();
    if (message.Is(unlock_cues::DropPlates)) DropPlates();
    if (message.Is(unlock_cues::DeactivateThisObject)) DeactivateThisObject();
    if (message.Is(unlock_cues::ResetColor)) ResetColor();
}

void CodeChecker::PlayFirstSparkle() {
    spark1->Play();
    sparkAudio1->Play();
}

void CodeChecker::PlaySecondSparkle() {
    spark2->Play();
    sparkAudio2->Play();
}

void CodeChecker::SpawnCake() {
    Clone(cake, Owner().Position3(), Owner().Angle());
}

void CodeChecker::PlayCakerSound() {
    caker->Play();
}

void CodeChecker::DropPlates() {
    plates->DropPlates();
}

void CodeChecker::DeactivateThisObject() {
    image->SetEnabled(false);
    inputField->Owner().SetActive(false);
}

// The order matters. `ShowLight` blackens the background but also puts the light back to
// `intensity`, so the starlight is set after it. Clearing `unlocked` then stops the late frame
// from overwriting that, and releases camera and time.
void CodeChecker::ResetColor() {
    AllowCameraMoves(true);
    SetGravity({});
    plates->DisablePlates();
    grayScale = 0;
    ShowLight();
    globalLight->intensity = kStarlight;
    unlocked = false;
}

void CodeChecker2::Unlock() {
    lockSound->Play();
    Run(LeaveScene(scenes::Lab, kDoorSeconds));
}

} // namespace jovra
