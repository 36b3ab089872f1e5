#pragma once

#include "engine/core/object.h"
#include "engine/input/touch.h"
#include "engine/render/sprite.h"

#include <optional>

namespace jovra {

/// Puts a motionless copy of a template on the empty stage, as the object to edit.
Object& PlaceOnStage(Object& original, int mode);
/// Exchanges the choosers for the tools, once the object on the stage has its shape.
void BeginEditing();
void ShowChoosers();

/// The picture of a part of the mod. For a body part that is its skin, not what it shows in the middle of a blink.
const Sprite& MainSpriteOf(const Object& part);

/// Clears the tools away, so that taps on the stage can add a polygon point or pick eye pixels.
void BeginStageTaps(std::string instruction);
void EndStageTaps();

/// Follows the one finger that is meant for the stage between those two calls.
class StageFinger {
public:
    /// Call once a frame. None for a finger that landed on a control; it is `Canceled` when a second one makes a pinch.
    std::optional<Touch> Read();
    void Forget() { fingerId_.reset(); }

private:
    std::optional<int> fingerId_;
};

/// The button that ends the tapping.
class ApplyModButton : public Component {
public:
    void Apply();
};

/// Clears the stage and the file data, and brings the choosers back.
class DestroyModObject : public Component {
public:
    void DestroyObject();
};

} // namespace jovra
