/*
 * Publishes a scene's settings and references to class-wide fields, and offers two helpers that
 * build on them. `OnCreate` copies once, so a later change to a `...Public` field does not reach
 * the field that other components read, and `ScreenCanvas` works only after `mainCamera` is set.
 */
#include "shell/global_setting.h"

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

#include <ctime>

namespace jovra {

namespace {

using G = GlobalSetting;
// Holds plain values and shared assets, but no `Ref`. `spawnedObjects` and `saveName` are listed
// although `OnCreate` does not set them.
const ResetWithWorld kReset(G::menuLerpTime, G::envorimentTemperature, G::splashSounds, G::physicMaterials,
                            G::defaultMaterial, G::explosionLayerMask, G::contactFilter, G::isFoolDay,
                            G::spawnedObjects, G::saveName);

bool IsFirstOfApril() {
    // `tm_mon` counts months from 0.
    constexpr int kApril = 3;
    const std::time_t now = std::time(nullptr);
    std::tm date{};
    localtime_r(&now, &date);
    return date.tm_mday == 1 && date.tm_mon == kApril;
}

} // namespace

Object& GlobalSetting::ScreenCanvas() {
    // Depends on the order of the children: the canvas has to stay first under the camera.
    return *mainCamera->Owner().Child(0);
}

void GlobalSetting::DrawDebugPoint(Vec3 point) {
    constexpr int kOverEverything = 30000;
    // One flat and one upright stroke, each 0.4 by 0.02, cross at the point.
    for (const Vec2& size : {Vec2(0.4f, 0.02f), Vec2(0.02f, 0.4f)}) {
        Object& stroke = NewObject("Debug point");
        stroke.SetPosition(point);
        stroke.SetLocalScale(size);
        stroke.Add<SpriteRenderer>(WhiteSprite(), kOverEverything);
        DestroyAfter(stroke, 10);
    }
}

void GlobalSetting::OnCreate() {
    // Read once, by the player's local clock, so passing midnight changes nothing until another
    // registry is created.
    isFoolDay = IsFirstOfApril();
    mainCamera = Camera::Main();

    // A new setting needs its own line in this list, or the class-wide field keeps its old value.
    menuLerpTime = menuLerpTimePublic;
    envorimentTemperature = envorimentTemperaturePublic;
    splashSounds = splashSoundsPublic;
    defaultConstraintController = defaultConstraintControllerPublic;
    decalManager = decalManagerPublic;
    physicMaterials = physicMaterialsPublic;
    defaultConstraintBody = defaultConstraintBodyPublic;
    grabTransform = grabTransformPublic;
    splashEffect = splashEffectPublic;
    fireEffect = fireEffectPublic;
    soundEmmiter = soundEmmiterPublic;
    contextTutorial = contextTutorialPublic;
    rotationTutorial = rotationTutorialPublic;
    weaponTutorial = weaponTutorialPublic;
    selectTutorial = selectTutorialPublic;
    volume = volumePublic;
    saveSystem = saveSystemPublic;
    settings = settingsPublic;
    UISoundSource = UISoundSourcePublic;
    effectsAudioMixerGroup = effectsAudioMixerGroupPublic;
    spawnMenu = spawnMenuPublic;
    defaultMaterial = defaultMaterialPublic;
    explosionLayerMask = explosionLayerMaskPublic;
    contactFilter = contactFilterPublic;
    saveCamera = saveCameraPublic;
    undoBehaviour = undoBehaviourPublic;
}

} // namespace jovra
