/*
 * Sets up what a scene starts with: the main camera with its canvas, a "Services" object that
 * carries the settings, sounds and light, and a curtain on a canvas of its own. AddSceneFrame
 * creates them and returns references to them in a SceneFrame. LeadToScene takes that frame and
 * ties an event to saving the settings and then leaving through the curtain.
 */
#include "content/shell/scene_frame.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/render/material.h"
#include "engine/ui/builders.h"
#include "engine/ui/interface.h"
#include "shell/global_setting.h"
#include "shell/popups.h"
#include "shell/scene_change.h"
#include "shell/settings_data.h"
#include "shell/settings_widgets.h"

namespace jovra {

namespace {

/// A curtain that lifts as the scene begins, and falls on "Start", from when on it also stops fingers.
Animator& AddLevelLoader() {
    constexpr int kOverEverything = 1000;
    constexpr Color kInk = Color::Hex(0x0d1017);

    Object& canvas = ui::AddScreenCanvas({}, "LevelLoader", kOverEverything);
    ui::Image& curtain = ui::Place(ui::AddShape(canvas, "Curtain", {.fill = kInk}, {}), ui::kFill);

    auto& animator = canvas.Add<Animator>();
    // Real time keeps the curtain moving at its own pace when the game's time is slowed.
    animator.realTime = true;
    // The clips drive the tint over the ink fill, so white shows the ink unchanged and only the
    // alpha matters. At 0.35 s the curtain's object is switched off.
    animator.AddClip("Lift")
        .Field(curtain, &ui::Image::color, {{0, kWhite}, {0.35f, kWhite.WithAlpha(0)}}, Ease::Smooth)
        .Active(curtain.Owner(), {{0, true}, {0.35f, false}});
    // Lift has left the curtain switched off, so this clip must switch it on again at 0 as well as
    // fade it in. There is no transition back from here.
    animator.AddClip("Fall")
        .Field(curtain, &ui::Image::color, {{0, kWhite.WithAlpha(0)}, {0.8f, kWhite}}, Ease::Smooth)
        .Field(curtain, &ui::Image::takesTouches, {{0, true}})
        .Active(curtain.Owner(), {{0, true}});
    animator.AddTransition({.from = "Lift", .to = "Fall", .when = {Fired("Start")}});
    return animator;
}

} // namespace

SceneFrame AddSceneFrame() {
    Object& hub = NewObject("Main Camera");
    hub.SetZ(-10);
    auto& camera = hub.Add<Camera>();
    camera.isMain = true;
    hub.Add<CameraSoundEffect>();

    // The first child given to the camera, which SceneFrame promises as child 0.
    Object& canvas = ui::AddScreenCanvas(hub);
    canvas.Add<UIScaler>();

    Object& services = NewObject("Services");
    auto& registry = services.Add<GlobalSetting>();
    auto& settings = services.Add<SettingsData>();
    registry.settingsPublic = settings;
    registry.volumePublic = services.Add<PostVolume>();
    registry.defaultMaterialPublic = MakeMaterial();
    registry.UISoundSourcePublic =
        services.Add<AudioSource>(AudioSettings{.clip = "ui/click", .group = MixerGroup::UI, .spatialBlend = 0});
    // One subscription serves the clicks of all controls, so buttons need no sound of their own.
    Use<ui::Interface>().onControlClicked.Subscribe(services.Add<UIButtonSound>(), &UIButtonSound::Play);

    return {camera, canvas, registry, settings, services.Add<GlobalLight>(), AddLevelLoader()};
}

void LeadToScene(ui::Button& button, const SceneFrame& frame, const std::string& sceneName) {
    LeadToScene(button.onClick, frame, sceneName);
}

void LeadToScene(Event<>& event, const SceneFrame& frame, const std::string& sceneName) {
    // Not on the button: its panel may be hidden before the transition is over, which would end the wait.
    auto& change = frame.transition.Owner().Add<ChangeScene>();
    // Each call adds a ChangeScene of its own, so several buttons can share the curtain and lead
    // to different scenes.
    change.sceneName = sceneName;
    change.transition = frame.transition;
    // Bound ahead of the change, so that the settings are saved before the scene is left.
    event.Bind(frame.settings, &SettingsData::SaveVolume);
    event.Bind(change, &ChangeScene::Change);
}

} // namespace jovra
