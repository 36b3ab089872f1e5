#pragma once

#include "engine/core/object.h"

namespace jovra {

class Animator;

/// What one scene hands to the next.
struct ScenesTransitionVariables {
    static inline std::string mapName;
};

/// Changes the scene behind the transition.
class ChangeScene : public Component {
public:
    std::string sceneName;
    Ref<Animator> transition;
    float transitionTime = 1; ///< Real seconds.

    void Change();

private:
    Task Load();
};

/// Plays the transition under the scene's object "LevelLoader", drawn out over that much real time, and loads a scene.
Task LeaveScene(std::string nextScene, float realSeconds);

class ChangeGameScene : public Component {
public:
    void ChangeSceneType(const std::string& name) { ScenesTransitionVariables::mapName = name; }
};

class Exit : public Component {
public:
    void GameExit();
};

class Link : public Component {
public:
    std::string url;

    void Go();
};

} // namespace jovra
