/*
 * Builds the templates of the switch, the push button, the lever and the range finder. Each one
 * joins a base to its moving or lighting pieces and hands these to the component that reads them.
 * The button and the lever are moved by physics, so their joints are set up here as well.
 */
#include "content/machines/machines.h"
#include "content/machines/machinist.h"
#include "devices/controls/controls.h"
#include "engine/render/line_renderer.h"

namespace jovra {

Object& ToggleSwitch() {
    Object& box = NewMachine("Switch", {.sprite = "machines/switch", .grip = Vec2(10, 20)});
    Object& thrown = AddIndicator(box, "Indicator", "machines/switch_on", {10, 12}, "machines/switch");
    AddHalo(thrown, {10, 4.5f}, Vec2(0.4f), kGoLight);
    box.Add<ButtonF>().indicator = thrown;
    return box;
}

Object& PushButton() {
    constexpr Vec2 kOrigin{16, 5};
    constexpr float kTravelPixels = 4;
    /// How far the spring is stretched while the cap is out, with its own length.
    constexpr float kPreload = 0.04f;

    Object& base = NewProp(
        "Push Button",
        {.sprite = "machines/button_base", .shapes = {shapes::Hull{}}, .tag = tags::Mechanic, .pivot = kOrigin});
    // The base has its origin at kOrigin, so the cap starts straight above it by the travel, at
    // pixel {16, 1}.
    Object& cap = AddMovingPart(base, "Cap", kOrigin - Vec2(0, kTravelPixels),
                                {.sprite = "machines/button_cap",
                                 .stuff = Stuff::Rubber,
                                 .shapes = {shapes::Box{0, 0, 22, 7}},
                                 .pivot = Vec2(11, 11),
                                 .extraMass = 0.3f,
                                 .burns = false,
                                 .floats = false,
                                 .order = -1});
    cap.Get<Properties>()->gravity = false; // Its own weight must not press it, at any size.

    auto& button = base.Add<ButtonM>();
    // Measured from the placed cap, so this has to come before the spring and the guide, which
    // both build on it. The guide lets the cap slide between 0 and this height, while the spring
    // aims a little higher and so keeps it pressed against the upper end.
    button.travel = cap.LocalPosition().y;
    auto& spring = Join<SpringJoint>(base, cap, {0, button.travel + kPreload});
    spring.SetFrequency(2.5f);
    spring.SetDampingRatio(0.7f);
    button.joint = spring;
    button.guide = AddGuide(base, cap, {}, {0, button.travel});
    button.indicator = AddGoLamp(base, {16, 5}, "machines/button");
    return base;
}

Object& ThrowLever() {
    constexpr float kThrowDegrees = 38;
    constexpr Vec2 kHandlePivot{5, 33};

    Object& base =
        NewProp("Lever", {.sprite = "machines/lever_base", .shapes = {shapes::Hull{}}, .tag = tags::Mechanic});
    // The centre of mass lies on the pivot, so gravity does not turn the handle and it stays where
    // it was thrown.
    Object& handle = AddMovingPart(base, "Handle", {20, 10},
                                   {.sprite = "machines/lever_handle",
                                    .shapes = {shapes::Circle{5, 5, 5}, shapes::Box{3, 9, 4, 14}},
                                    .pivot = kHandlePivot,
                                    .centreOfMass = kHandlePivot,
                                    .order = -1});
    auto& lever = base.Add<Lever>();
    lever.joint = AddStiffHinge(base, handle, kThrowDegrees, 3);
    // The hinge is made while the handle is still upright, and the handle is tilted afterwards.
    // The tilt is the same angle that the hinge was given, so the lever starts out fully thrown to
    // one side.
    handle.SetLocalAngle(kThrowDegrees);
    lever.indicator = AddGoLamp(base, {31, 14}, "machines/lever");
    return base;
}

Object& RangeFinder() {
    Object& finder = NewMachine("Range Finder", {.sprite = "machines/range_finder", .grip = Vec2(8, 12)});
    auto& ranger = finder.Add<Ranger>();
    ranger.indicator = AddIndicator(finder, "Indicator", "machines/range_display", {10, 7}, "machines/range_finder");
    ranger.laserTransform = AddMarker(finder, "Lens", {28.2f, 8});

    auto& beam = ranger.laserTransform->Add<LineRenderer>();
    beam.SetWidth(0.025f);
    beam.SetColor(Color::Hex(0xff3030));
    beam.material = MakeUnlitMaterial(1);
    beam.startFollows = beam.endFollows = finder;
    // Stays dark until the beam is switched on.
    beam.SetEnabled(false);
    ranger.lineRenderer = beam;
    return finder;
}

} // namespace jovra
