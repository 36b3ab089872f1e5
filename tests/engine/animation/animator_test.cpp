/*
 * Drives an animator on a small puppet in frames of 1/32 s and checks clip times, transitions,
 * messages, fades and cloning. The fixture's animator starts in Idle; a test adds its clips, runs
 * a counted number of frames and compares what the clips wrote. The puppet records the messages it
 * hears and answers Stop by clearing a flag that a transition can read.
 */
#include "engine/animation/animator.h"
#include "engine/core/world.h"
#include "support/near.h"

namespace jovra {
namespace {

class Puppet : public Component {
public:
    float bend = 0;
    float lean = 0;
    std::string heard;

    void OnMessage(const Message& message) override {
        heard += message.name;
        if (message.Is("Stop")) Get<Animator>()->SetBool("Go", false);
    }
};

class Animation : public testing::Test {
protected:
    Animation() { animator.AddClip("Idle"); }

    void Frames(int count) {
        while (count-- > 0) world.RunFrame(kFrameSeconds);
    }

    static constexpr float kFrameSeconds = 1.f / 32;
    World world;
    Object& root = NewObject("Root");
    Object& limb = root.AddChild("Limb");
    Puppet& puppet = root.Add<Puppet>();
    Animator& animator = root.Add<Animator>();
};

TEST_F(Animation, ATriggerLatchesBeforeStartAndTheClipLandsOnItsLastKey) {
    animator.AddClip("Reach").Position(limb, {{0, {0, 0}}, {0.1f, {1, 0.7f}}}).Active(limb, {{0, true}, {0.1f, false}});
    animator.AddTransition({.to = "Reach", .when = {Fired("Reach")}});
    animator.SetTrigger("Reach");
    EXPECT_EQ(animator.CurrentClip(), "Idle");

    Frames(2);
    EXPECT_EQ(animator.CurrentClip(), "Reach");
    // Two frames are 0.0625 s, or 0.625 of the way to the key at 0.1 s, so the frame that takes
    // the transition already advances the new clip.
    EXPECT_TRUE(Near(limb.LocalPosition(), Vec2(1, 0.7f) * 0.625f));
    EXPECT_TRUE(limb.IsActive());
    Frames(2);
    EXPECT_EQ(limb.LocalPosition(), Vec2(1, 0.7f));
    EXPECT_FALSE(limb.IsActive());

    limb.SetLocalPosition(Vec2(5, 5));
    Frames(2);
    EXPECT_EQ(limb.LocalPosition(), Vec2(5, 5));
}

TEST_F(Animation, ALongFrameSkipsNoMessage) {
    // One frame of 1/32 s covers four loops of 1/128 s, which give abababab, and lands on the
    // start of a fifth, which gives one more a. The messages are added out of order but sent by
    // their times.
    animator.AddClip("Spin", {.seconds = 1.f / 128, .loop = true}).Send(0.005f, "b").Send(0, "a");
    animator.AddClip("Brief").Send(0.001f, "c").Send(0.002f, "d");
    animator.AddTransition({.from = "Brief", .to = "Idle", .atEnd = true});

    animator.Play("Spin");
    Frames(1);
    animator.Play("Brief");
    Frames(3);
    EXPECT_EQ(puppet.heard, "ababababacd");
    EXPECT_EQ(animator.CurrentClip(), "Idle");
}

TEST_F(Animation, AFlagClearedByAMessageAndSetAgainAtOnceReplaysTheClip) {
    animator.AddClip("Shoot").Send(kFrameSeconds, "Stop");
    animator.AddTransition({.from = "Idle", .to = "Shoot", .when = {IsTrue("Go")}});
    animator.AddTransition({.from = "Shoot", .to = "Idle", .when = {IsFalse("Go")}});
    for (int shot = 0; shot < 3; ++shot) {
        // Stop cleared the flag during the last frame, and here it is true again before the next
        // one. The return to Idle must therefore be taken in the frame that cleared it, or Shoot
        // would not start anew.
        animator.SetBool("Go", true);
        Frames(1);
    }
    EXPECT_EQ(puppet.heard, "StopStopStop");
}

TEST_F(Animation, FadesGlideAndUnkeyedFieldsReturnToRest) {
    animator.AddClip("Sit").Field(puppet, &Puppet::bend, {{0, 80}}).Field(puppet, &Puppet::lean, {{0, 20}});
    animator.AddClip("Walk", {.loop = true}).Field(puppet, &Puppet::bend, {{0, 40}, {1, 40}});
    animator.AddTransition({.to = "Walk", .when = {IsAbove("Speed", 2)}, .fade = 4 * kFrameSeconds});
    puppet.lean = 4;
    animator.Play("Sit");
    Frames(1);

    animator.SetFloat("Speed", 3);
    Frames(1);
    // A quarter of the fade is over: bend is on its way from 80 to 40 and stands at 70, lean from
    // 20 to 4 and stands at 16. Walk has no key for lean, so it heads for the value it had before
    // Sit.
    EXPECT_TRUE(Near({puppet.bend, puppet.lean}, {70, 16}));
    Frames(3);
    EXPECT_EQ(Vec2(puppet.bend, puppet.lean), Vec2(40, 4));
    EXPECT_FLOAT_EQ(animator.ClipTime(), 4 * kFrameSeconds);
}

TEST_F(Animation, OnlyRealTimeRunsWhilePaused) {
    animator.AddClip("Turn").Angle(limb, {{0, 0}, {1, 320}});
    animator.Play("Turn");
    SetTimeScale(0);
    Frames(4);
    EXPECT_EQ(limb.LocalAngle(), 0);
    animator.realTime = true;
    Frames(4);
    EXPECT_FLOAT_EQ(limb.LocalAngle(), 40);
}

TEST_F(Animation, TracksFollowTheirTargetsIntoClonesAndOutliveThem) {
    animator.AddClip("Turn").Angle(limb, {{0, 0}, {1, 320}}).Send(0.1f, "x");
    Object& copy = Clone(root);
    Object& copiedLimb = *copy.Child(0);
    // The copy's track has to hold on to the limb itself, as the limb can no longer be found below
    // the copy.
    copiedLimb.SetParent({});
    copy.Get<Animator>()->Play("Turn");
    copy.Get<Animator>()->AddClip("Own");
    Frames(2);
    EXPECT_FLOAT_EQ(copiedLimb.LocalAngle(), 20);
    EXPECT_EQ(limb.LocalAngle(), 0);
    EXPECT_THROW(animator.Play("Own"), std::invalid_argument);

    DestroyNow(copiedLimb);
    // Four frames make 0.125 s, past the message at 0.1 s, which is still sent although the limb
    // of the other track is gone.
    Frames(2);
    EXPECT_EQ(copy.Get<Puppet>()->heard, "x");
    EXPECT_EQ(puppet.heard, "");
}

} // namespace
} // namespace jovra
