/*
 * Stamps stains on objects and takes them away again, with or without a fade. AddDecal clears the
 * spot, clones the template, enters the clone in a list shared by the whole manager, and parents
 * it. An object with Properties keeps a list of its own as well, while plain scenery is thinned
 * out here. When the shared list outgrows the player's limit, its oldest decal goes to its
 * DecalDestroyer, whose coroutines change one material value frame by frame.
 */
#include "world/objects/decal_manager.h"

#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "shell/global_setting.h"
#include "shell/names.h"
#include "shell/settings_data.h"
#include "world/objects/properties.h"

namespace jovra {

namespace {

// A fade takes one step in each frame in which game time passes.
constexpr float kFadeStepSeconds = 0.001f;
constexpr float kFadeInStep = 0.1f;
constexpr float kFadeOutStep = 0.01f;

// The new group copies the layer and order of the scenery's own renderer, so that grouping does
// not move it in the draw order.
void PrepareScenery(Object& scenery, const SpriteRenderer& renderer) {
    scenery.GetOrAdd<SpriteMask>();
    if (scenery.Has<SortingGroup>()) return;
    SortingGroup& group = scenery.Add<SortingGroup>();
    group.sortingLayer = renderer.sortingLayer;
    group.sortingOrder = renderer.sortingOrder;
}

} // namespace

void DecalManager::AddDecal(Object& objectToPaint, int index, Vec3 position, Vec3 scale, Color color) {
    const Ref<SpriteRenderer> carrier = objectToPaint.Get<SpriteRenderer>();
    const Ref<Properties> properties = objectToPaint.Get<Properties>();
    const std::vector<SpritePtr>& sprites = decals.at(static_cast<std::size_t>(index)).sprites;
    if (!carrier || objectToPaint.tag == tags::Bullet || sprites.empty()) return;
    if (properties && properties->ignoreDecals) return;

    if (properties)
        properties->CheckCloseDecals(position);
    else
        ThinOut(objectToPaint, position, sprites.front()->pixelsPerUnit * scale.x);

    Object& decal = Clone(defaultGameObject, position, properties ? RandomFloat(0, 360) : 0);
    decal.SetLocalScale(scale == Vec3(0) ? Vec3(1) : scale);
    const Ref<SpriteRenderer> renderer = decal.Get<SpriteRenderer>();
    renderer->sprite = RandomItem(sprites);
    renderer->color = color;
    Register(decal);

    if (properties)
        properties->Paint(decal);
    else
        PrepareScenery(objectToPaint, *carrier);
    // Comes after Paint, whose count of the decals among the children thus leaves this one out.
    decal.SetParent(objectToPaint);
}

// The first close decal is spared whatever its size; the others go if they are at least as large
// as the new one. At 100 pixels per unit and a scale of 0.5 the new size is 50, so a second decal
// of 60 goes and one of 40 stays.
void DecalManager::ThinOut(const Object& scenery, Vec3 position, float newSize) {
    bool first = true;
    for (Object& child : scenery.Children()) {
        if (child.tag != tags::Decal || Distance(child.Position3(), position) > kSameSpot) continue;
        if (std::exchange(first, false)) continue;
        if (child.Get<SpriteRenderer>()->sprite->pixelsPerUnit * child.LocalScale().x >= newSize) KillDecal(child);
    }
}

void DecalManager::Register(Object& decal) {
    decalGameObjects.push_back(decal);
    const Ref<SettingsData>& settings = GlobalSetting::settings;
    if (settings && static_cast<float>(decalGameObjects.size()) > settings->DecalsLimit)
        RemoveDecal(decalGameObjects.front());
}

// Taken by value, since Register passes the front of the very list from which the entry is then
// erased.
void DecalManager::RemoveDecal(Ref<Object> decalObject) {
    if (decalObject) decalObject->Get<DecalDestroyer>()->DestroyDecal();
    RemoveFirst(decalGameObjects, decalObject);
}

void DecalManager::KillDecal(Ref<Object> decalObject) {
    RemoveFirst(decalGameObjects, decalObject);
    Destroy(decalObject);
}

void DecalManager::KillDecals() {
    for (const Ref<Object>& decal : decalGameObjects) Destroy(decal);
    decalGameObjects.clear();
}

void DecalDestroyer::OnStart() {
    material_ = Get<SpriteRenderer>()->UnshareMaterial();
    Run(FadeIn());
}

// A fade-in goes on to the end under a fade-out, which then starts from the full stain.
void DecalDestroyer::DestroyDecal() {
    if (material_)
        Run(FadeOut());
    else
        Destroy(Owner());
}

Task DecalDestroyer::FadeIn() {
    do {
        co_await Seconds(kFadeStepSeconds);
    } while (Appear(kFadeInStep) < 1);
}

Task DecalDestroyer::FadeOut() {
    do {
        co_await Seconds(kFadeStepSeconds);
    } while (Appear(-kFadeOutStep) > 0);
    Destroy(Owner());
}

// The clamp lets both loops reach their end test exactly. Two fade-outs running together each take
// 0.01 a frame, so 0.02 in all.
float DecalDestroyer::Appear(float change) {
    const float shown = Clamp01(material_->GetFloat(material_keys::kAppearScale) + change);
    material_->SetFloat(material_keys::kAppearScale, shown);
    return shown;
}

} // namespace jovra
