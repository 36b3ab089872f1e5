/*
 * Breaks props by impact, by damage and by direct call, then checks what is left: pieces,
 * children, stains, sounds and flames. Breaking can take effect at once while the old object
 * lingers until a frame has run, so the tests choose with care when to look. Pieces are found by
 * their tag, which assumes that nothing else in the scene bears it.
 */
#include "engine/render/sprite_renderer.h"
#include "support/prop_scene.h"
#include "world/objects/auto_mass.h"
#include "world/objects/breakable.h"
#include "world/objects/decal_manager.h"

namespace jovra {
namespace {

using BreakableTest = PropScene;

int VisiblePixels(const Ref<Object>& object) {
    const auto texels = object->Get<SpriteRenderer>()->sprite->texture->Texels();
    return static_cast<int>(std::ranges::count_if(texels, [](Rgba8 texel) { return texel.a > 0; }));
}

TEST_F(BreakableTest, GlassSurvivesAGentleLandingAndShattersOnAHardOne) {
    const Ref<Object> gentle = Spawn("Glass Pane", {20, 1}, {0, -3});
    const Ref<Object> hard = Spawn("Glass Pane", {30, 1}, {0, -12});
    world.RunFor(0.3f);
    EXPECT_TRUE(gentle);
    EXPECT_FALSE(hard);
    EXPECT_EQ(TimesPlayed("breaks/glass"), 1u);

    int pixels = 0;
    for (const Ref<Object>& piece : FindTagged(tags::Gib)) pixels += VisiblePixels(piece);
    // The pieces' visible pixels must add up to the whole picture, so none are lost or drawn
    // twice. The unbroken pane serves as the measure, since the other is gone.
    EXPECT_EQ(pixels, VisiblePixels(gentle));

    world.RunFor(3);
    EXPECT_TRUE(FindTagged(tags::Particle).empty());
    EXPECT_FALSE(FindObject("Sound(Clone)"));
}

TEST_F(BreakableTest, DamageCountsOnlyWhileItIsBreakable) {
    const Ref<Object> plate = Spawn("Plate", {20, 20});
    RunFrame();
    Breakable& breakable = *plate->Get<Breakable>();
    const float full = breakable.health;
    int breaks = 0;
    breakable.OnBreak.Bind([&breaks] { ++breaks; });

    breakable.breakable = false;
    // Twice the full health would break the plate if it were counted now or remembered for when it
    // becomes breakable.
    breakable.Hit(full * 2);
    RunFrame();
    breakable.MakeBreakable();
    // Leaves exactly 1 health, so the message below, worth 1, is the blow that breaks it.
    breakable.Hit(full - 1);
    RunFrame();
    EXPECT_EQ(breaks, 0);

    plate->Send(messages::Hit, 1.f);
    // The callback fires during the hit itself, whereas the plate's disappearance is checked after
    // a frame.
    EXPECT_EQ(breaks, 1);
    RunFrame();
    EXPECT_FALSE(plate);
    EXPECT_FALSE(FindTagged(tags::Gib).empty());
}

TEST_F(BreakableTest, PiecesKeepItsMotionHeatAndUndoStepAndFlyOutward) {
    const Ref<Object> crate = Spawn("Crate", {20, 20}, {5, 0});
    // Turned upside down, the crate shows up pieces that are placed or pushed without regard to
    // its rotation.
    crate->SetAngle(180);
    GlobalSetting::undoBehaviour->AddElement(*crate);
    world.RunFor(0.1f);
    StateOf(crate).temperature = 90;
    // Taken just before the break as the motion the pieces should inherit; subtracting it below
    // leaves their outward push.
    const Vec2 velocity = StateOf(crate).lastVelocity;
    crate->Get<Breakable>()->Break(true);

    const std::vector<Ref<Object>> pieces = FindTagged(tags::Gib);
    ASSERT_EQ(pieces.size(), 8u);
    for (const Ref<Object>& piece : pieces) {
        const Vec2 push = piece->Get<Body>()->Velocity() - velocity;
        // A dot product above 0.99 allows about 8 degrees between the push and the line from the
        // crate's centre.
        EXPECT_GT(Dot(Normalized(push), Normalized(piece->Position() - crate->Position())), 0.99f);
        EXPECT_EQ(StateOf(piece).temperature, 90);
        EXPECT_EQ(StateOf(piece).objectId, -1);
    }
    RunFrame();
    EXPECT_TRUE(IsCollisionIgnored(*pieces[0]->Get<Collider>(), *pieces[1]->Get<Collider>()));

    // The crate was the undo step, and its pieces must have taken its place there.
    GlobalSetting::undoBehaviour->Undo();
    RunFrame();
    EXPECT_TRUE(FindTagged(tags::Gib).empty());
}

TEST_F(BreakableTest, OrdinaryChildrenAreFreedAndHelpersAndStainsGo) {
    const Ref<Object> plank = Spawn("Plank", {20, 20});
    const Ref<Object> freed = plank->AddChild("Freed", {1, 0});
    const Ref<Object> grip = plank->Find("Grip");
    // Holds the component rather than its object. A child with this data counts as part of the
    // plank and goes with it, unlike the plain child.
    const Ref<Component> welded = plank->AddChild("Welded").Add<RigidBodyData>();
    GlobalSetting::decalManager->AddDecal(*plank, decal_kinds::Splatter, plank->Position3(), {}, kWhite);
    plank->Get<Breakable>()->Break(false);
    RunFrame();
    ASSERT_TRUE(freed);
    // The plank is at (20, 20) and the child was 1 to its right, so being freed must not shift it.
    EXPECT_EQ(freed->Position(), Vec2(21, 20));
    EXPECT_FALSE(grip);
    EXPECT_FALSE(welded);
    EXPECT_TRUE(FindTagged(tags::Decal).empty());
}

TEST_F(BreakableTest, APearStainsWhatItHits) {
    const Ref<Object> beam = Spawn("Steel Beam", {20, 0.14f});
    Spawn("Pear", {20, 1}, {0, -12});
    world.RunFor(0.3f);
    EXPECT_EQ(StateOf(beam).decals.size(), 1u);
}

TEST_F(BreakableTest, ABurningPearsPiecesRotAwayAndLeaveNoFlames) {
    const Ref<Object> pear = Spawn("Pear", {20, 0.3f});
    // Lets the pear start up before its temperature is changed.
    RunFrame();
    StateOf(pear).temperature = 400;
    world.RunFor(0.1f);
    ASSERT_TRUE(StateOf(pear).isOnFire);
    pear->Get<Breakable>()->Break(true);
    world.RunFor(0.5f);
    // The pieces must still be there after half a second and gone a second later, so both early
    // removal and lingering fail.
    EXPECT_FALSE(FindTagged(tags::Gib).empty());
    world.RunFor(1);
    EXPECT_TRUE(FindTagged(tags::Gib).empty());
    EXPECT_TRUE(FindTagged(tags::EffectParticle).empty());
}

} // namespace
} // namespace jovra
