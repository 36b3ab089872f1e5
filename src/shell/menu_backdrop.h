#pragma once

#include "engine/core/object.h"

namespace jovra {

class Camera;
class UISmoothSlide;

/// Changes the scene behind the main menu every few seconds, behind a cover. None repeats until all have been shown.
class ChangeMenuSkins : public Component {
public:
    std::vector<Ref<Object>> scenes; ///< Templates.
    Ref<UISmoothSlide> image;        ///< The cover: open hides the backdrop.
    Ref<Camera> cam;
    Ref<Object> thisScene;

    void OnStart() override;

private:
    void ChangeScene();
    Task Delay(float delay);
    static void ClearEverything();
    int PickUnplayed();

    std::vector<int> playedScenes_;
};

/// Draws the camera on its object back on a narrow screen, so that the sides of a backdrop stay in view.
class BackdropFraming : public Component {
public:
    Vec2 leastHalfView; ///< World units.

    void OnFrame() override;
};

/// Lets its children out into the scene as a backdrop starts, because items expect to be top objects.
class BackdropCast : public Component {
public:
    void OnStart() override;
};

} // namespace jovra
