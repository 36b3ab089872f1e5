/*
 * Supplies the shared steps from which machine templates are put together: a root prop, moving
 * parts with their joints, hidden indicators with a halo, and sound sources. A template starts
 * with NewMachine and hands the result to the other helpers, which hang parts or joints on it. A
 * moving part has to exist before a hinge or guide can join it, and an indicator before it gets a
 * halo.
 */
#include "content/machines/machinist.h"

#include "devices/machines/machine_parts.h"
#include "world/objects/auto_mass.h"

namespace jovra {

Object& NewMachine(std::string name, PropDesign design) {
    // Both fields are overwritten whatever the caller's design holds, so setting them there has no
    // effect.
    design.tag = tags::Mechanic;
    design.canBeActivated = true;
    return NewProp(std::move(name), design);
}

Object& AddMovingPart(Object& machine, std::string name, Vec2 pixel, const PropDesign& design) {
    Object& part = MakeProp(AddMarker(machine, std::move(name), pixel), design);
    part.Get<AutoMass>()->isMovingPart = true;
    machine.Get<Properties>()->materialIgnoreList.push_back(part.Get<SpriteRenderer>());
    return part;
}

HingeJoint& AddStiffHinge(Object& machine, Object& part, float degrees, float frictionTorque) {
    // The part is a child of the machine, so its local position is its pivot in the machine's
    // space, where the anchor belongs.
    auto& hinge = Join<HingeJoint>(machine, part, part.LocalPosition());
    hinge.SetLimits({-degrees, degrees});
    hinge.SetUsesLimits(true);
    hinge.CopyRestFrom(hinge); // The template may still turn the part to where it starts.

    auto& friction = Join<FrictionJoint>(machine, part, part.LocalPosition());
    // No force is needed, as the hinge already holds the pivot; friction only has to resist
    // turning.
    friction.SetMaxForce(0);
    friction.SetMaxTorque(frictionTorque);
    return hinge;
}

SliderJoint& AddGuide(Object& machine, const Object& part, Vec2 anchor, JointLimits limits) {
    auto& guide = Join<SliderJoint>(machine, part, anchor);
    guide.SetConnectedAnchor({});
    guide.SetAxisAngle(-90); // The joint measures the machine against the part.
    guide.SetLimits(limits);
    guide.SetUsesLimits(true);
    return guide;
}

Object& AddIndicator(Object& machine, std::string name, std::string_view sprite, Vec2 at, const std::string& sound) {
    // The source goes on the machine, not on the indicator, so that it can still play the "_off"
    // clip once the indicator is hidden. It must come first, as `name` is moved from below.
    AudioSource& voice = AddVoice(machine, name + " Voice");
    Object& indicator =
        AddPart(machine, std::move(name), {.sprite = sprite, .at = at, .material = MakeUnlitMaterial()});
    indicator.SetActive(false);
    auto& cues = indicator.Add<IndicatorCues>();
    cues.source = voice;
    cues.shown = SoundClip(sound + "_on");
    cues.hidden = SoundClip(sound + "_off");
    return indicator;
}

Object& AddHalo(Object& indicator, Vec2 pixel, Vec2 size, Color color) {
    // Built on the indicator's parent because `pixel` is counted on the machine, then moved under
    // the indicator to show and hide with it.
    Object& halo = AddPart(*indicator.Parent(), "Halo",
                           {.sprite = "blasts/glow", .at = pixel, .order = 3, .material = MakeAdditiveMaterial()});
    SpriteRenderer& light = *halo.Get<SpriteRenderer>();
    light.color = color;
    halo.SetLocalScale(size / light.sprite->Size());
    halo.SetParent(indicator);
    return halo;
}

Object& AddGoLamp(Object& machine, Vec2 pixel, const std::string& sound) {
    Object& lamp = AddIndicator(machine, "Indicator", "machines/lamp", pixel, sound);
    AddHalo(lamp, pixel, Vec2(0.4f), kGoLight);
    return lamp;
}

AudioSource& AddLoop(Object& machine, std::string name, std::string_view clip) {
    return AddSound(machine, std::move(name), {.clip = clip, .loop = true, .followsTimeScale = true});
}

AudioSource& AddVoice(Object& machine, std::string name) {
    return AddSound(machine, std::move(name), {.followsTimeScale = true});
}

} // namespace jovra
