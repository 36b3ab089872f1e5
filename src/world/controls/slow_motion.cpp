/*
 * Eases the time scale towards a target in real time, so that it can also leave 0, and passes it
 * to the slider and an animator.
 */
#include "world/controls/slow_motion.h"

#include "engine/animation/animator.h"
#include "engine/ui/controls.h"
#include "shell/ads_manager.h"
#include "shell/global_setting.h"
#include "shell/settings_data.h"
#include "world/controls/real_time_ease.h"

namespace jovra {

void SlowMotion::OnStart() {
    adsManager = Get<AdsManager>();
}

void SlowMotion::OnFrame() {
    slowMotionScale = GlobalSetting::settings->slowMotionScale;
    if (slider) slider->SetValue(TimeScale());
    // Once the ease is over, a scale written elsewhere is put straight back to `target`.
    if (TimeScale() != target) SetTimeScale(RealTimeEase(start, target, timeStartedLerping, lerpTime));
    // Comes last so that a stop overrides the ease.
    if (stopTime || (adsManager && adsManager->paused)) SetTimeScale(0);
}

void SlowMotion::setScale(float scale) {
    timeStartedLerping = Time().realNow;
    start = TimeScale();
    target = scale;
}

void TimeMenuAnimation::OnFrame() {
    animator->SetFloat("TimeScale", TimeScale());
}

} // namespace jovra
