#include "engine/render/camera.h"
#include "engine/ui/interface.h"
#include "playtest/playtest.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace jovra {
namespace {

/// Points of the world that show what a map is about.
struct Sight {
    const char* map;
    std::vector<Vec2> points;
};

TEST(MapStartTest, EachMapOpensOnWhatItIsAboutClearOfTheControls) {
    constexpr float kMargin = 8; // Pixels from the screen's edge.
    const Sight sights[] = {
        {"Blade", {{31.1f, 4}, {41.9f, 4}, {33.9f, 6.8f}, {39.1f, 1.2f}, {36.5f, 0.1f}}}, // both rotors and the pit
        {"Water", {{24.5f, 9.3f}, {30.5f, 9.3f}, {29, 7.8f}}}, // the pool off the beach, and its shallows
        {"Tiny", {{0.1f, 0.1f}, {0.1f, 4.9f}, {13.9f, 0.1f}, {13.9f, 2.5f}, {13.9f, 4.9f}}}, // the whole courtyard
        {"Default", {{19, 0.1f}, {24, 0.1f}}},
        {"Flatgrass", {{99, 0.1f}, {104, 0.1f}}},
        {"Hills", {{21, 1.1f}, {26, 1.6f}}},
        {"Mountain", {{18, 0.1f}, {20.5f, 0.6f}}},
        {"Stairs", {{19, 0.1f}, {22, 1.6f}}},
        {"Skate", {{20, 0.1f}, {25.5f, 0.8f}}},
    };
    for (const Vec2i& size : {Vec2i{1280, 720}, Vec2i{2400, 1080}, Vec2i{1024, 768}}) {
        Playtest game({.size = size});
        for (const Sight& sight : sights) {
            game.Scene("Sandbox", sight.map);
            for (const Vec2& point : sight.points) {
                const Vec2 pixel = Camera::Main()->WorldToScreen(point);
                const std::string where =
                    fmt::format("{} at {}x{}: ({}, {})", sight.map, size.x, size.y, point.x, point.y);
                EXPECT_TRUE(pixel.x > kMargin && pixel.y > kMargin && pixel.x < size.x - kMargin &&
                            pixel.y < size.y - kMargin)
                    << where << " is out of sight";
                EXPECT_FALSE(Use<ui::Interface>().IsOverInterface(pixel)) << where << " is under a control";
            }
        }
    }
}

} // namespace
} // namespace jovra
