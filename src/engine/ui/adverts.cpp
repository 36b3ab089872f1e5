/*
 * Stands in for an advert service with a card drawn by the interface itself. Load only checks that
 * an ad unit is set; Show then opens a screen canvas whose AdvertCard shares ownership of the
 * advert. Closing destroys that canvas, and its destruction raises onClosed.
 */
#include "engine/ui/adverts.h"

#include "engine/core/world.h"
#include "engine/ui/builders.h"

namespace jovra::ui {
namespace {

/// Keeps its advert alive for as long as it is on screen.
class AdvertCard : public Component {
public:
    std::shared_ptr<Interstitial> advert;

    void Close() { Destroy(Owner()); }
    // Raised here rather than in Close, so that the closing is also reported when the canvas is
    // destroyed in another way.
    void OnDestroy() override { advert->onClosed.Raise(); }
};

void ShowCard(std::shared_ptr<Interstitial> advert, const std::string& adUnit) {
    Object& canvas = AddScreenCanvas({}, "Advert", theme::kAdvertOrder);
    auto& card = canvas.Add<AdvertCard>();
    // Must be set before the card can be destroyed, as OnDestroy uses it unchecked.
    card.advert = std::move(advert);

    AddBackdrop(canvas, "Card").shape.fill = theme::kWindow.WithAlpha(1);
    Object& column = AddColumn(canvas, {.across = Align::Centre});
    AddIcon(column, "bullhorn", 220, theme::kAccent);
    AddTitle(column, "Advertisement");
    AddCaption(column, adUnit);
    Place(AddIconButton(canvas, "Close", "close"), kTopRight, Vec2(theme::kMargin))
        .onClick.Bind(card, &AdvertCard::Close);
}

class LocalInterstitial : public Interstitial, public std::enable_shared_from_this<LocalInterstitial> {
public:
    explicit LocalInterstitial(std::string adUnit) : adUnit_(std::move(adUnit)) {}

    void Load() override {
        loaded_ = !adUnit_.empty();
        if (!loaded_) onFailedToLoad.Raise("No ad unit is set");
    }

    bool IsLoaded() const override { return loaded_; }

    void Show() override {
        if (!loaded_) return;
        // Cleared first, so each showing needs a Load of its own.
        loaded_ = false;
        // Needs a shared_ptr that already owns this object, as CreateInterstitial provides.
        ShowCard(shared_from_this(), adUnit_);
        onOpening.Raise();
    }

private:
    std::string adUnit_;
    bool loaded_ = false;
};

} // namespace

void LocalAdvertService::Initialise(const std::function<void()>& onDone) {
    // There is nothing to wait for, so onDone runs before this returns.
    if (onDone) onDone();
}

std::shared_ptr<Interstitial> LocalAdvertService::CreateInterstitial(const std::string& adUnit) {
    return std::make_shared<LocalInterstitial>(adUnit);
}

} // namespace jovra::ui
