#pragma once

#include "engine/core/object.h"

namespace jovra {

namespace ui {
class Interstitial;
}

/// Shows a full-screen advert when asked to, but at most once in `addTimer` seconds. It sits on the main camera.
class AdsManager : public Component {
public:
    float addTimer = 200; ///< Real seconds without an advert on screen.
    bool paused = false;  ///< An advert is on screen, and the game must stand still.

    void ShowAd();

    void OnCreate() override;
    void OnFrame() override;

private:
    void InitializeAd();

    std::shared_ptr<ui::Interstitial> interstitialAd_;
    float ticker_ = 0;
};

} // namespace jovra
