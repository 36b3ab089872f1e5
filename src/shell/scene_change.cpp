/*
 * Fires a transition animator's trigger, waits in real time and only then loads the next scene,
 * beside small actions that quit or open a link.
 */
#include "shell/scene_change.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/links.h"

namespace jovra {

namespace {

const ResetWithWorld kReset(ScenesTransitionVariables::mapName);

constexpr std::string_view kStartTrigger = "Start";

} // namespace

void ChangeScene::Change() {
    Run(Load());
}

Task ChangeScene::Load() {
    transition->SetTrigger(kStartTrigger);
    co_await RealSeconds(transitionTime);
    LoadScene(sceneName);
}

Task LeaveScene(std::string nextScene, float realSeconds) {
    const Ref<Animator> transition = FindObject("LevelLoader")->GetBelow<Animator>();
    // At 2 seconds the speed is 0.5, so a one-second clip fills the wait exactly; realSeconds must
    // be above zero.
    transition->speed = 1 / realSeconds;
    transition->SetTrigger(kStartTrigger);
    co_await RealSeconds(realSeconds);
    LoadScene(nextScene);
}

void Exit::GameExit() {
    Log("Exit");
    Quit();
}

void Link::Go() {
    Use<Links>().Open(url);
}

} // namespace jovra
