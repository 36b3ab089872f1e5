#include "content/catalogue.h"
#include "support/building_site.h"

#include <gmock/gmock.h>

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

TEST_F(ItemsAtRest, ARubberBallComesToRestWithinHalfAMinuteHoweverItIsLetGo) {
    constexpr int kFramesInHalfAMinute = 30 * 60;
    constexpr float kStill = 0.05f; // Units a second, up or down: slower than any bounce.
    constexpr float kRadius = 0.23f;
    OpenMap("Flatgrass", {50, 2});
    struct Ball {
        std::string how;
        Ref<Body> body;
        int letGo = 0; ///< Frames.
        int lastMoved = 0;
    };
    std::vector<Ball> balls;
    int frame = 0;
    const auto play = [&](int frames) {
        for (int i = 0; i < frames; ++i, ++frame) {
            game.Frames(1);
            for (Ball& ball : balls)
                if (ball.body && std::abs(ball.body->Velocity().y) > kStill) ball.lastMoved = frame;
        }
    };
    const auto spawn = [&](std::string how, Vec2 at) -> Ball& {
        Object& object = game.Spawn("Rubber Ball", at);
        ++frame;
        return balls.emplace_back(Ball{std::move(how), object.Get<Body>(), frame, frame});
    };

    // Lifted with a finger and let go, which is where most players see it bounce.
    std::vector<std::pair<std::size_t, float>> lifted;
    for (int centimetres = 80; centimetres <= 100; ++centimetres) {
        const float height = 0.01f * static_cast<float>(centimetres);
        lifted.emplace_back(balls.size(), height);
        spawn(fmt::format("let go at {:.2f}", height), {46 + 0.5f * static_cast<float>(centimetres - 80), 0.5f});
    }
    play(120);
    for (const auto& [index, height] : lifted) {
        Ball& ball = balls[index];
        const Vec2 at = ball.body->Position();
        game.Down(0, at);
        game.Move(0, Vec2(at.x, kRadius + height), 0.3f);
        play(30);
        game.Up(0);
        ball.letGo = ball.lastMoved = frame;
    }
    for (int centimetres = 5; centimetres <= 600; ++centimetres) {
        const float height = 0.01f * static_cast<float>(centimetres);
        spawn(fmt::format("placed at {:.2f}", height),
              {-150 + 0.7f * static_cast<float>(centimetres), kRadius + height});
    }
    play(kFramesInHalfAMinute + 60);

    std::vector<std::string> restless;
    for (const Ball& ball : balls) {
        ASSERT_TRUE(ball.body) << ball.how;
        if (ball.lastMoved - ball.letGo > kFramesInHalfAMinute) restless.push_back(ball.how);
    }
    EXPECT_THAT(restless, testing::IsEmpty());
}

} // namespace
} // namespace jovra
