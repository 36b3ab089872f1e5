/*
 * Swaps the menu's backdrop under a cover: the cover opens, the old scene and what escaped from it
 * are destroyed, a new scene is cloned at the camera, and the cover closes. `BackdropCast` turns
 * items into roots, so destroying the scene alone would leave them behind.
 */
#include "shell/menu_backdrop.h"

#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "shell/names.h"
#include "shell/tweens.h"

namespace jovra {

void ChangeMenuSkins::OnStart() {
    constexpr float kSecondsEach = 5;
    Every(kSecondsEach, 0, [this] { ChangeScene(); });
}

void ChangeMenuSkins::ChangeScene() {
    image->Open();
    // Waits as long as the cover takes to open, so that the swap is not seen.
    Run(Delay(image->lerpTime));
}

Task ChangeMenuSkins::Delay(float delay) {
    co_await Seconds(delay);
    if (thisScene) {
        Destroy(thisScene);
        for (const Ref<Object>& effect : FindTagged(tags::Particle)) Destroy(effect);
        ClearEverything();
    }
    thisScene = Clone(scenes.at(static_cast<std::size_t>(PickUnplayed())), cam->Owner().Position3());
    image->Close();
}

void ChangeMenuSkins::ClearEverything() {
    for (Object& root : World::Current().Roots())
        if (root.tag != tags::Bound && (root.Has<Body>() || root.tag == tags::Ragdoll)) Destroy(root);
}

int ChangeMenuSkins::PickUnplayed() {
    int index = 0;
    do index = RandomInt(0, static_cast<int>(scenes.size()));
    while (Contains(playedScenes_, index));
    playedScenes_.push_back(index);
    // Clearing as soon as the list is full leaves the loop above an unplayed index to find. The
    // scene that ended one round may also open the next.
    if (playedScenes_.size() >= scenes.size()) playedScenes_.clear();
    return index;
}

void BackdropFraming::OnFrame() {
    Camera& camera = *Get<Camera>();
    // With least halves of 8 by 5, an aspect of 1.6 gives a size of 5, and a square view needs 8.
    camera.size = std::max(leastHalfView.y, leastHalfView.x / camera.Aspect());
}

void BackdropCast::OnStart() {
    for (const Ref<Object>& item : Owner().ChildList()) item->SetParent({});
}

} // namespace jovra
