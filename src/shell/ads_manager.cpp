/*
 * Runs a cooldown round a preloaded full-screen advert. Creation starts the cooldown and loads the
 * first advert, frames count the cooldown down, and `ShowAd` spends the loaded advert and loads
 * its successor.
 */
#include "shell/ads_manager.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/adverts.h"

namespace jovra {

void AdsManager::ShowAd() {
    if (ticker_ > 0) return;
    if (interstitialAd_->IsLoaded()) {
        interstitialAd_->Show();
        Log("show");
    } else {
        Log("No Ads");
    }
    // Runs on both branches: a request that found nothing loaded also starts a new load and a full
    // wait.
    InitializeAd();
    ticker_ = addTimer;
}

void AdsManager::OnCreate() {
    Use<ui::Adverts>().service->Initialise([] {});
    ticker_ = addTimer;
    InitializeAd();
}

void AdsManager::OnFrame() {
    // The countdown stands still while an advert is open.
    if (ticker_ > 0 && !paused) ticker_ -= Time().realDt;
}

void AdsManager::InitializeAd() {
    const ui::Adverts& adverts = Use<ui::Adverts>();
    interstitialAd_ = adverts.service->CreateInterstitial(adverts.adUnit);
    interstitialAd_->onOpening.Subscribe(*this, [this] {
        paused = true;
        Log("Opennedd");
    });
    interstitialAd_->onClosed.Subscribe(*this, [this] {
        paused = false;
        Log("Closedd");
    });
    interstitialAd_->onFailedToLoad.Subscribe(*this, [](const std::string& message) { Log(message); });
    interstitialAd_->Load();
}

} // namespace jovra
