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

/// Starts the transition under the scene's object "LevelLoader", for those that then load a scene by themselves.
void StartSceneTransition();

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
