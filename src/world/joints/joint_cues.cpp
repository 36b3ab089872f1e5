/*
 * Plays the sounds and effects of a joint being made or breaking. Visuals with a line use both its
 * ends; others, such as pins, use their own position.
 */
#include "world/joints/joint_cues.h"

#include "engine/core/world.h"
#include "engine/particles/particle_system.h"
#include "shell/global_setting.h"
#include "world/joints/constraint_controller.h"
#include "world/joints/constraint_line_renderer.h"
#include "world/objects/sound_controller.h"

namespace jovra {

void JointCues::ShowMade() const {
    GlobalSetting::defaultConstraintController->Play(madeSound);
    Clone(madeEffect, Owner().Position());
    // Taken from the parent and local point, which the maker has just set.
    if (const Ref<ConstraintLineRenderer> line = Get<ConstraintLineRenderer>())
        Clone(madeEffect, line->parent3->PointToWorld(line->localPos3));
}

void JointCues::ShowBroken() const {
    const Ref<ConstraintLineRenderer> line = Get<ConstraintLineRenderer>();
    // The markers are used because an end's object may be gone.
    const Vec2 start = line ? line->Point1->Position() : Owner().Position();
    const Vec2 end = line ? line->Point3->Position() : start;

    Object& effect = Clone(brokenEffect, (start + end) / 2.f, AngleOf(end - start));
    // Ends at (0, 0) and (4, 0) give an effect at (2, 0) that is 4 wide.
    effect.Get<ParticleSystem>()->settings.shape.size = {Distance(start, end), 0};
    EmitSound(brokenSound, effect.Position3());
}

} // namespace jovra
