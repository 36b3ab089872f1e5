#pragma once

#include "content/workshop/workshop.h"

namespace jovra {

class Animator;
class Camera;
class GlobalLight;
class GlobalSetting;
class SettingsData;
namespace ui {
class Button;
}

/// What every scene has.
struct SceneFrame {
    Camera& camera;          ///< The main one, at (0, 0, -10).
    Object& canvas;          ///< The camera's child 0, scaled by the player's setting.
    GlobalSetting& registry; ///< With the settings, the click and the post effects filled in.
    SettingsData& settings;
    GlobalLight& light;
    Animator& transition; ///< Under "LevelLoader", on a canvas of its own over everything else.
};

SceneFrame AddSceneFrame();

/// Makes a button save the settings and change the scene behind the transition.
void LeadToScene(ui::Button& button, const SceneFrame& frame, const std::string& sceneName);
/// The same for any event, such as the yes of a dialog.
void LeadToScene(Event<>& event, const SceneFrame& frame, const std::string& sceneName);

/// Adds the settings panel as the last child of the canvas, and makes `opener` show it.
void AddSettingsPanel(const SceneFrame& frame, ui::Button& opener);

} // namespace jovra
