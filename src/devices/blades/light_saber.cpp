/*
 * Shows the blade once "Active" has come, and feeds the hilt's speed to the blade's material in
 * every frame.
 */
#include "devices/blades/light_saber.h"

#include "engine/render/sprite_renderer.h"
#include "shell/names.h"
#include "world/objects/properties.h"

namespace jovra {

namespace {

constexpr float kFlarePerSpeed = 5;

} // namespace

void LightSaber::OnStart() {
    // The copy keeps the flare of one blade from showing on others that use `bladeMaterial`.
    blade->Get<SpriteRenderer>()->material = loaclBladeMaterial_ = CopyMaterial(bladeMaterial);
}

void LightSaber::OnFrame() {
    blade->SetActive(isActive);
    // The flare is full from a speed of 0.2 upwards, as 0.2 * 5 = 1.
    loaclBladeMaterial_->SetFloat(material_keys::kSpeed, Clamp01(Length(Get<Properties>()->velocity) * kFlarePerSpeed));
}

void LightSaber::OnMessage(const Message& message) {
    if (message.Is(messages::Active)) Active();
}

} // namespace jovra
