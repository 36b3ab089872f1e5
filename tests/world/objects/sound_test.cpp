/*
 * Drops, slides and dissolves objects and checks which sounds are played and what is left
 * afterwards. Sounds are judged either by how often a name was played or by what an object's own
 * AudioSource holds, the latter where it matters which of two objects made the noise. Changes to
 * the time scale show whether sound and lifetimes keep to game time.
 */
#include "engine/render/sprite_renderer.h"
#include "support/prop_scene.h"
#include "world/objects/hit_sound_controller.h"
#include "world/objects/short_lived.h"
#include "world/objects/sound_controller.h"

namespace jovra {
namespace {

using HitSoundTest = PropScene;

TEST_F(HitSoundTest, EachMaterialSoundsLikeItself) {
    const std::pair<std::string_view, std::string> cases[] = {
        {"Crate", "wood"},       {"Steel Beam", "metal"}, {"Concrete Block", "concrete"},
        {"Glass Pane", "glass"}, {"Wheel", "rubber"},     {"Cushion", "cloth"},
        {"Sandbag", "sand"},     {"Book", "paper"},       {"Plate", "dishes"},
        {"Pear", "fruit"},
    };
    for (const auto& [item, sound] : cases) {
        // The count must still be zero, or an earlier item could pass the check for this one. No
        // two items in the table may therefore share a sound.
        ASSERT_EQ(TimesPlayed("materials/" + sound + "_impact"), 0u) << item;
        const Ref<Object> dropped = Spawn(item, {20, 1.2f});
        world.RunFor(0.7f);
        // At least one is asked for, since an item may bounce or tip over and knock again.
        EXPECT_GE(TimesPlayed("materials/" + sound + "_impact"), 1u) << item;
        DestroyNow(dropped);
    }
}

TEST_F(HitSoundTest, MetalGoesByItsTagAndABulletHasItsOwnSound) {
    const Ref<Object> beam = Spawn("Steel Beam", {20, 0.3f}, {0, -10});
    // The tag is set after spawning but before any frame runs, so it is in place when the beam
    // hits the ground.
    beam->tag = tags::Weapon;
    world.RunFor(0.05f);
    const AudioSource& source = *beam->Get<HitSoundController>()->source;
    EXPECT_EQ(source.PlayingName(), "materials/weapon_impact");
    EXPECT_FLOAT_EQ(source.volume, 0.3f);

    world.RunFor(0.5f);
    // The ball is tagged, but the sound is looked for on the beam: it is the thing struck that
    // plays the bullet's sound for its own material.
    Spawn("Rubber Ball", {20, 0.7f})->tag = tags::Bullet;
    world.RunFor(0.3f);
    EXPECT_EQ(source.PlayingName(), "materials/metal_bullet");
}

TEST_F(HitSoundTest, ACrateKnocksOnAPlankButFallsSilentlyOnAHead) {
    const Ref<Object> human = Spawn("Human", {20, 1.9f});
    const Ref<Object> plank = Spawn("Plank", {26, 0.09f});
    world.RunFor(1);
    for (const Ref<Object>& below : {human->Find("Head"), plank}) {
        const Ref<Object> crate = Spawn("Crate", below->Position() + Vec2(0, 0.8f), {0, -3});
        const Properties& landed = StateOf(crate);
        // Frames run one at a time and stop at the first contact, so the source is read right
        // after the knock. The limit of 30 makes a crate that misses fail the test instead of
        // hanging it.
        for (int frame = 0; frame < 30 && landed.propertiesInCollision.empty(); ++frame) RunFrame();
        ASSERT_FALSE(landed.propertiesInCollision.empty());
        EXPECT_EQ(&landed.propertiesInCollision.front()->Owner(), below.Get());
        const std::string_view knock = below == plank ? "materials/wood_impact" : "";
        EXPECT_EQ(crate->Get<HitSoundController>()->source->PlayingName(), knock) << below->name;
        DestroyNow(crate);
    }
}

TEST_F(HitSoundTest, FrictionLoopsWhileItSlidesAtThePitchOfTime) {
    const Ref<Object> plank = Spawn("Plank", {20, 0.09f});
    world.RunFor(0.3f);
    plank->Get<Body>()->SetVelocity({3, 0});
    SetTimeScale(0.5f);
    world.RunFor(0.3f);
    const AudioSource& friction = *plank->Get<HitSoundController>()->frictionSource;
    EXPECT_EQ(friction.PlayingName(), "materials/wood_friction");
    // The plank slows as it slides, so the volume is compared with its speed now and not with the
    // 3 it was given. At 3 units a second it would be 0.15.
    EXPECT_NEAR(friction.volume, plank->Get<Body>()->Velocity().x / 20, 0.01f);
    EXPECT_EQ(friction.Speed(), 0.5f);

    world.RunFor(1);
    EXPECT_FALSE(friction.IsPlaying());
}

using ShortLivedTest = PropScene;

TEST_F(ShortLivedTest, AnEmitterOutlastsAPauseAndGoesWithItsSound) {
    // With time stopped, the emitter must still be there after a second of frames; once time runs
    // again, a second is enough for it to go.
    SetTimeScale(0);
    const Ref<AudioSource> sound = EmitSound("materials/wood_impact", {});
    world.RunFor(1);
    EXPECT_TRUE(sound);
    SetTimeScale(1);
    world.RunFor(1);
    EXPECT_FALSE(sound);
}

TEST_F(ShortLivedTest, ADissolvingObjectLeavesItsChildren) {
    const Ref<Object> crate = Spawn("Crate", {20, 0.4f});
    const Ref<Object> child = crate->AddChild("Child");
    crate->Add<Desintegrate>();
    // At 1.05 seconds the crate has turned dark but still exists, and at 1.2 it is gone. The child
    // must have been let go by then, or it would be destroyed along with its parent.
    world.RunFor(1.05f);
    EXPECT_EQ(crate->Get<SpriteRenderer>()->color.r, 0);
    world.RunFor(0.15f);
    EXPECT_FALSE(crate);
    EXPECT_TRUE(child);
}

} // namespace
} // namespace jovra
