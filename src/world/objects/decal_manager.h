#pragma once

#include "engine/core/color.h"
#include "engine/core/object.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"

#include <deque>

namespace jovra {

/// Places in `DecalManager::decals`.
namespace decal_kinds {
constexpr int Splatter = 0;
constexpr int Drops = 1;
constexpr int Scorch = 2;
constexpr int Stain = 3;
} // namespace decal_kinds

/// One kind of stain. Each stamp takes one of its sprites at random.
struct Decal {
    std::string name;
    std::vector<SpritePtr> sprites;
};

/// Stamps stains on objects and keeps their number within the player's limit: `GlobalSetting::decalManager`.
class DecalManager : public Component {
public:
    /// A stamp replaces those that are no further away than this.
    static constexpr float kSameSpot = 0.1f;

    std::deque<Ref<Object>> decalGameObjects; ///< Oldest first.
    Ref<Object> defaultGameObject;            ///< The template of a decal.
    std::vector<Decal> decals;

    /// `index` is one of `decal_kinds`. A scale of zero means 1.
    void AddDecal(Object& objectToPaint, int index, Vec3 position, Vec3 scale, Color color);
    /// Fades it out.
    void RemoveDecal(Ref<Object> decalObject);
    /// These two do not fade.
    void KillDecal(Ref<Object> decalObject);
    void KillDecals();

private:
    void ThinOut(const Object& scenery, Vec3 position, float newSize);
    void Register(Object& decal);
};

/// Fades its decal in when it starts, and out when it is asked to.
class DecalDestroyer : public Component {
public:
    /// Each further call speeds the fading up.
    void DestroyDecal();

    void OnStart() override;

private:
    Task FadeIn();
    Task FadeOut();
    float Appear(float change);

    MaterialPtr material_;
};

} // namespace jovra
