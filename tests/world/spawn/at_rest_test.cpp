#include "content/catalogue.h"
#include "support/building_site.h"

namespace jovra {
namespace {

/// Items that keep moving on flat ground by design, and why.
const std::map<std::string_view, std::string_view> kRestless{
    {"Human", "it lives: it breathes and keeps its balance"},
    {"Popcorn Human", "it lives: it breathes and keeps its balance"},
    {"Spinner", "it hangs where it is put and turns for ever"},
};

constexpr float kSettleSeconds = 6;
constexpr float kWatchSeconds = 3;
constexpr float kGlanceSeconds = 0.1f;
constexpr float kItemSpacing = 3.6f; // Units: far enough apart that no two items touch.
constexpr float kMostDrift = 0.005f; // Units over the watch: what a body that stands still may creep.
constexpr float kMostTurn = 0.5f;    // Degrees.

using ItemsAtRest = BuildingSite;

TEST_F(ItemsAtRest, EveryItemDroppedOnFlatGroundComesToRest) {
    OpenMap("Flatgrass");
    struct Dropped {
        std::string_view item;
        std::vector<Ref<Body>> bodies;
        std::vector<std::pair<Vec2, float>> settled; ///< Where each body is, and its angle.
        float drift = 0;                             ///< The furthest that any body has gone since.
        float turn = 0;
    };
    std::vector<Dropped> dropped;
    float x = 5;
    for (const Item& item : Items()) {
        if (kRestless.contains(item.name)) continue;
        Dropped& one = dropped.emplace_back(Dropped{item.name});
        for (const Ref<Object>& part : game.SpawnAll(std::string(item.name), {x, 1.5f}))
            for (const Ref<Body>& body : part->GetAllBelow<Body>()) one.bodies.push_back(body);
        x += kItemSpacing;
    }
    ASSERT_LT(x, 300) << "past the end of the map";

    game.Wait(kSettleSeconds);
    for (Dropped& one : dropped)
        for (const Ref<Body>& body : one.bodies) one.settled.emplace_back(body->Position(), body->Angle());
    // Watched now and then, so that a body that rocks or bounces is not seen twice in one place by chance.
    for (float watched = 0; watched < kWatchSeconds; watched += kGlanceSeconds) {
        game.Wait(kGlanceSeconds);
        for (Dropped& one : dropped)
            for (std::size_t i = 0; i < one.bodies.size(); ++i) {
                ASSERT_TRUE(one.bodies[i]) << one.item << " went";
                const auto& [at, angle] = one.settled[i];
                one.drift = std::max(one.drift, Distance(one.bodies[i]->Position(), at));
                one.turn = std::max(one.turn, std::abs(AngleBetween(one.bodies[i]->Angle(), angle)));
            }
    }
    for (const Dropped& one : dropped) {
        EXPECT_FALSE(one.bodies.empty()) << one.item;
        EXPECT_LT(one.drift, kMostDrift) << one.item;
        EXPECT_LT(one.turn, kMostTurn) << one.item;
    }
}

} // namespace
} // namespace jovra
