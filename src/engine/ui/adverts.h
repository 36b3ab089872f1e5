#pragma once

#include "engine/core/event.h"

#include <string>

namespace jovra::ui {

/// One full-screen advert. Dropping the last pointer releases it; one that is on screen then still reports its closing.
class Interstitial {
public:
    Event<> onOpening;
    Event<> onClosed;
    Event<const std::string&> onFailedToLoad; ///< With the service's message.

    virtual ~Interstitial() = default;

    virtual void Load() = 0;
    virtual bool IsLoaded() const = 0;
    /// Shows it once, if it has loaded.
    virtual void Show() = 0;
};

class AdvertService {
public:
    virtual ~AdvertService() = default;

    virtual void Initialise(const std::function<void()>& onDone) = 0;
    virtual std::shared_ptr<Interstitial> CreateInterstitial(const std::string& adUnit) = 0;
};

/// With no ad unit nothing loads; with one it shows a plain card with a close button.
class LocalAdvertService : public AdvertService {
public:
    void Initialise(const std::function<void()>& onDone) override;
    std::shared_ptr<Interstitial> CreateInterstitial(const std::string& adUnit) override;
};

/// The advert service in use, and its setting: `Use<ui::Adverts>()`.
struct Adverts {
    std::string adUnit;
    std::unique_ptr<AdvertService> service = std::make_unique<LocalAdvertService>();
};

} // namespace jovra::ui
