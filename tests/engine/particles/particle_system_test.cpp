/*
 * Runs particle systems in a simulated world and checks their timing, origin, collisions and
 * drawing. A test adds systems to the shared `emitter`, lets the world run for a stretch of game
 * time and then looks at the living particles. Collision reports go to `HitCounter` components on
 * the emitter and on what is struck. Most expected numbers follow from rate, life and geometry, so
 * a changed setting usually calls for new times or positions as well.
 */
#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "support/near.h"

namespace jovra {
namespace {

// Keeps the objects in the order of the hits, with repeats, so both a missing and a doubled report
// can be seen.
class HitCounter : public Component {
public:
    std::vector<Ref<Object>> others;

    void OnParticleHit(Object& other) override { others.emplace_back(other); }
};

class Particles : public testing::Test {
protected:
    ParticleSystem& Add(ParticleSettings settings) { return emitter.Add<ParticleSystem>(std::move(settings)); }

    // Members are built in the order of their declaration, so the world exists before `NewObject`
    // runs.
    World world;
    Object& emitter = NewObject("Emitter");
};

TEST_F(Particles, RateAndLimitChangeLiveAndStoppingLetsThemFinish) {
    // A life of 3 seconds means that none of the 20 particles from the first second has gone when
    // they are counted.
    ParticleSystem& system = Add({.rate = 20, .loop = true, .life = 3});
    world.RunFor(1);
    EXPECT_NEAR(std::ssize(system.Particles()), 20, 1);
    system.settings.rate = 1000;
    // At the new rate 0.1 seconds would add 100 particles, so it is the limit that holds the
    // number at 50.
    system.settings.maxParticles = 50;
    world.RunFor(0.1f);
    EXPECT_EQ(system.Particles().size(), 50u);

    system.Stop();
    // The youngest particles were born shortly after 1 second and live until about 4. At 3.6 some
    // are left, and at 4.2 none.
    world.RunFor(2.5f);
    EXPECT_FALSE(system.IsEmitting());
    EXPECT_TRUE(system.IsPlaying());
    world.RunFor(0.6f);
    EXPECT_FALSE(system.IsPlaying());
}

TEST_F(Particles, AnEffectGoesOnlyWhenAllItsSystemsHavePlayedOut) {
    const Ref<Object> effect = emitter;
    ParticleSystem& flash = Add({.burst = 3, .life = 0.1f, .playOnEnable = false, .removeWhenDone = true});
    emitter.AddChild("Smoke").Add<ParticleSystem>(
        ParticleSettings{.burst = 2, .delay = 0.5f, .life = 0.5f, .playOnEnable = false});
    // The effect has not played yet, so it must not count as done.
    world.RunFor(0.5f);
    ASSERT_TRUE(effect);

    flash.Play();
    // The flash is over after 0.1 seconds, but the smoke that `Play` also started lasts for 0.5 of
    // delay and 0.5 of life. The object is therefore still there at 0.9 and gone at 1.1.
    world.RunFor(0.9f);
    EXPECT_TRUE(effect);
    world.RunFor(0.2f);
    EXPECT_FALSE(effect);
}

TEST_F(Particles, LoopsRepeatTheirBurstAndOnlyRealTimeRunsWhilePaused) {
    ParticleSystem& system = Add({.burst = 2, .duration = 0.2f, .loop = true, .life = 9});
    SetTimeScale(0);
    world.RunFor(0.5f);
    EXPECT_EQ(system.Particles().size(), 0u);
    system.settings.realTime = true;
    world.RunFor(0.5f);
    // Bursts of 2 come at 0, 0.2 and 0.4 seconds of real time. The stretch before `realTime` was
    // set adds none.
    EXPECT_EQ(system.Particles().size(), 6u);
}

TEST_F(Particles, ComeFromTheOpaquePixelsOfAMirroredSpriteInTheirColours) {
    const auto texture = std::make_shared<Texture>(20, 20);
    texture->SetPixel(19, 0, {1, 0, 0, 1});
    const SpritePtr sprite = MakeSprite(texture, {.pixelsPerUnit = 10});
    ParticleSystem& system = Add({.burst = 10, .shape = {.sprite = sprite}, .spread = 0, .speed = 3});
    emitter.SetPosition(Vec2(10, 0));
    emitter.SetLocalScale(Vec2(-2, 1));
    emitter.SetAngle(90);

    world.RunFrame(0.01f);
    ASSERT_EQ(system.Particles().size(), 10u);
    for (const Particle& particle : system.Particles()) {
        // The centre of pixel (19, 0) lies at (0.95, -0.95) from the middle of the sprite. The
        // scale makes it (-1.9, -0.95), the turn by 90 degrees (0.95, -1.9), and the position
        // (10.95, -1.9).
        EXPECT_TRUE(Near(particle.position, {10.95f, -1.9f}));
        // The mirroring and the turn change the direction, but the scale of 2 does not change the
        // speed of 3.
        EXPECT_TRUE(Near(particle.velocity, {0, -3}));
        EXPECT_EQ(particle.color, (Color{1, 0, 0, 1}));
    }
}

TEST_F(Particles, EachReportsOneHitAndComesToRestOnTheSurface) {
    Object& floor = NewObject("Floor");
    floor.SetPosition(Vec2(0, -2));
    floor.Add<BoxCollider>(Vec2(100, 0.02f));
    // Lies between the emitter and the floor. As it belongs to the emitter, the particles must
    // pass through it unreported.
    emitter.AddChild("Own").Add<BoxCollider>(Vec2(10, 0.1f), Vec2(0, -1));
    const HitCounter& struck = floor.Add<HitCounter>();
    const HitCounter& sender = emitter.Add<HitCounter>();
    const ParticleSystem& system = Add({.burst = 7,
                                        .direction = -90,
                                        .spread = 40,
                                        .life = 9,
                                        .speed = {2, 20},
                                        .gravity = 1,
                                        .collision = {.enabled = true, .report = true}});

    world.RunFor(3);
    // Seven particles give seven reports on each side: one that rests on the floor does not report
    // it again.
    EXPECT_EQ(sender.others, std::vector<Ref<Object>>(7, floor));
    EXPECT_EQ(struck.others, std::vector<Ref<Object>>(7, emitter));
    // The floor is 0.02 thick around y = -2, so its surface is at -1.99.
    EXPECT_NEAR(system.LastHit().point.y, -1.99f, 0.02f);
    for (const Particle& particle : system.Particles()) EXPECT_NEAR(particle.position.y, -1.99f, 0.02f);
}

TEST_F(Particles, OneThatGlancesOffAFloorReportsTheWallThatItMeetsNext) {
    Object& floor = NewObject("Floor");
    floor.SetPosition(Vec2(0, -1));
    floor.Add<BoxCollider>(Vec2(100, 0.02f));
    Object& wall = NewObject("Wall");
    wall.SetPosition(Vec2(5, 0));
    wall.Add<BoxCollider>(Vec2(0.2f, 4));
    const HitCounter& sender = emitter.Add<HitCounter>();
    // Falling at 20 degrees, the particle meets the floor near x = 2.7, before the face of the
    // wall at x = 4.9. That first hit must not use up the report of the second.
    Add({.burst = 1,
         .direction = -20,
         .spread = 0,
         .life = 3,
         .speed = 5,
         .collision = {.enabled = true, .report = true}});

    world.RunFor(3);
    EXPECT_EQ(sender.others, (std::vector<Ref<Object>>{floor, wall}));
}

TEST_F(Particles, StainWhatIsImmovableAndOutliveTheirFlight) {
    Object& floor = NewObject("Floor");
    floor.SetPosition(Vec2(0, -1));
    floor.Add<BoxCollider>(Vec2(100, 0.02f));
    const ParticleSystem& system = Add({.burst = 1,
                                        .direction = -45,
                                        .spread = 0,
                                        .life = 1,
                                        .speed = 5,
                                        .collision = {.enabled = true, .stainSeconds = 3}});

    // The particle lands after about 0.28 seconds and stays as a stain for 3 more. It is therefore
    // still there at 3 seconds, long past its life of 1, and gone at 3.5.
    world.RunFor(3);
    ASSERT_EQ(system.Particles().size(), 1u);
    EXPECT_NEAR(Distance(system.Particles()[0].position, Vec2(1, -1)), 0, 0.05f);
    world.RunFor(0.5f);
    EXPECT_TRUE(system.Particles().empty());
}

TEST_F(Particles, AreDrawnInTheirSpaceWithTheirColourAndSizeOverLife) {
    Window window({.displayless = true});
    const Renderer renderer(window);
    const Camera& camera = NewObject("Camera").Add<Camera>();
    Add({.burst = 1, .size = 1, .sizeOverLife = {1, 3, 3}, .colorOverLife = {kWhite, {1, 0, 0, 1}, {1, 0, 0, 1}}});
    Add({.burst = 1, .size = 1, .color = {0, 1, 0, 1}, .localSpace = true});
    world.RunFor(0.6f);
    // Moved after the last step, so the red particle stays behind at x = 0 while the one in local
    // space goes along to x = 3.
    emitter.SetPosition(Vec2(3, 0));

    const TexturePtr picture = camera.Capture(100, 100);
    // One unit is 10 pixels here and x = 0 is at pixel 50. At three times its size the red
    // particle reaches pixel 65; at its first size it would end at 55, short of 62.
    EXPECT_EQ(picture->GetPixel(62, 50), (Color{1, 0, 0, 1}));
    EXPECT_EQ(picture->GetPixel(70, 50).a, 0);
    EXPECT_EQ(picture->GetPixel(80, 50), (Color{0, 1, 0, 1}));
}

} // namespace
} // namespace jovra
