/*
 * Draws lines, a rope and a trail and checks points of the picture, also for the pose shown
 * between physics steps. Riser moves by a known distance in each step, which makes the drawn pose
 * and the true one easy to tell apart.
 */
#include "drawing_fixture.h"
#include "engine/render/line_renderer.h"

namespace jovra {
namespace {

/// Rises by two units in each physics step.
class Riser : public Component {
public:
    void OnCreate() override { Owner().SetSimulated(true); }
    void OnStep() override { Owner().SetSimulatedPose(Owner().Position() + Vec2(0, 2), 0, {1, 0}); }
};

TEST_F(Drawing, ALineRepeatsItsTextureAndMayBeLocal) {
    LineRenderer& line = NewObject("Spring").Add<LineRenderer>();
    line.Owner().SetPosition(Vec2(0, 3));
    line.points = {{-4, 0}, {4, 0}};
    line.UnshareMaterial()->texture = Stripes({kRed, kGreen});
    // Two repeats over 8 units give stripes of 2: red from -4, green from -2, red from 0, green
    // from 2.
    line.material->textureScale = {2, 1};
    Shoot();
    EXPECT_TRUE(Shows(At(-3, 0.4f), kRed));
    EXPECT_TRUE(Shows(At(-1, 0), kGreen));
    EXPECT_TRUE(Shows(At(1, 0), kRed));
    EXPECT_TRUE(Shows(At(1, 0.6f), kBlack));

    line.worldSpace = false;
    Shoot();
    EXPECT_TRUE(Shows(At(3, 3), kGreen));
}

TEST_F(Drawing, BetweenStepsARopeEndStaysOnItsBodyAndACaptureShowsTheTruePose) {
    Object& body = Square(kRed, {}, 1).Owner();
    body.Add<Riser>();
    // One step is done and half of the next is pending: the true position is (0, 2), but the body
    // is drawn halfway, at (0, 1).
    world.RunFrame(kStepSeconds * 1.5f);
    ASSERT_EQ(body.Position(), Vec2(0, 2));

    LineRenderer& rope = NewObject("Rope").Add<LineRenderer>();
    rope.points = {{-4, 1}, body.Position()};
    rope.SetWidth(0.2f);
    rope.endFollows = body;
    Shoot();
    EXPECT_TRUE(Shows(At(0.3f, 1), kRed));
    EXPECT_TRUE(Shows(At(-0.2f, 1), kWhite));
    // The rope would pass here if it ended at the true position: 1 + 3.8 / 4 = 1.95.
    EXPECT_TRUE(Shows(At(-0.2f, 1.95f), kBlack));
    // At 10 pixels to a unit this reads (0.3, 2), which the body covers only in its true pose.
    EXPECT_TRUE(Shows(camera.Capture(100, 100)->GetPixel(53, 70), kRed));
}

TEST_F(Drawing, ATrailLastsItsTimeAndWaitsWhilePaused) {
    TrailRenderer& trail = NewObject("Bullet").Add<TrailRenderer>();
    trail.SetColor(kWhite);
    trail.seconds = 0.1f;
    // One unit per frame of 0.025 seconds, so 0.1 seconds keep the last four units, x from 0 to 4.
    for (int x = -4; x <= 4; ++x) {
        trail.Owner().SetPosition(Vec2(x, 0));
        world.RunFrame(0.025f);
    }
    SetTimeScale(0);
    world.RunFor(1);
    Shoot();
    EXPECT_TRUE(Shows(At(0.5f, 0), kWhite));
    EXPECT_TRUE(Shows(At(-0.5f, 0), kBlack));

    SetTimeScale(1);
    world.RunFor(0.2f);
    Shoot();
    EXPECT_EQ(renderer.Stats().quads, 0);
}

} // namespace
} // namespace jovra
