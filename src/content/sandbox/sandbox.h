#pragma once

#include "content/shell/scene_frame.h"

namespace jovra {

class CameraMovementForPhone;

/// What the builders of the sandbox's parts share.
struct Sandbox : SceneFrame {
    CameraMovementForPhone& controller;
    Object& hud; ///< Fills the canvas, under context menus and popups.
};

/// Builds a scene with the sandbox's camera, services and screen, but without a map.
Sandbox BuildSandboxWithoutMap();

/// Builds the sandbox on the map that the player has chosen.
void BuildSandbox();

} // namespace jovra
