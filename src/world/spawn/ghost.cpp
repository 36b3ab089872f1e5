/*
 * Shows a half-transparent preview at the pointer while something is dragged from the spawn menu.
 * `GhostRenderer` builds it from an existing object or a loaded save, by copying each visible
 * sprite onto a piece of its own, and `Ghost` moves the whole with the pointer. `GhostSpawner`
 * instead clones one ready-made object.
 */
#include "world/spawn/ghost.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "shell/global_setting.h"
#include "shell/names.h"
#include "storage/save_system.h"
#include "world/controls/pointer.h"
#include "world/spawn/spawn_menu_sorting.h"
#include "world/spawn/spawner.h"

namespace jovra {

namespace {

constexpr Color kGhostTint = kWhite.WithAlpha(0.5f);

void Imitate(SpriteRenderer& piece, const SpriteRenderer& original) {
    piece.sprite = original.sprite;
    piece.color = original.color * kGhostTint;
    piece.sortingOrder = original.sortingOrder;
    piece.flipX = original.flipX;
    piece.flipY = original.flipY;
    piece.fit = original.fit;
    piece.size = original.size;
    // Pieces hang directly below the ghost, so the scales of the original's parents have to be
    // folded into their own.
    piece.Owner().SetLocalScale(original.Owner().WorldScale());
}

} // namespace

void Ghost::OnFrame() {
    Owner().SetPosition(Vec3(PointerInWorld(), 0));
}

void GhostRenderer::OnDrag() {
    if (root) {
        CreateGhost(*root);
        return;
    }
    if (const Ref<Object> loaded = GlobalSetting::saveSystem->Load(path, true, {}, Owner().WorldScale().x < 0, true)) {
        CreateGhost(*loaded);
        // It lives until the end of the frame, and must not take part in this frame's physics.
        loaded->SetActive(false);
        loaded->Get<SelfDestroyOnEnable>()->SelfDestroy();
    }
}

void GhostRenderer::CreateGhost(Object& original) {
    Object& ghost = Clone(ghostPrefab, PointerInWorld());
    ghost.Add<Ghost>();
    for (const Ref<SpriteRenderer>& shown : original.GetAllBelow<SpriteRenderer>()) {
        const Object& part = shown->Owner();
        // The ghost has no masks, so a bottle's wine would show as the whole sheet that it is cut from.
        if (!shown->IsEnabled() || shown->masked || part.IsDoomed()) continue;
        // Keeps the offset from the original's origin, which puts that origin at the pointer.
        const Vec3 position = ghost.Position3() + part.Position3() - original.Position3();
        Imitate(*Clone(ghostPrefab, position, part.Angle(), ghost).Get<SpriteRenderer>(), *shown);
    }
    // Applied once the pieces are attached, so it stretches their offsets along with their
    // sprites.
    ghost.SetLocalScale(ghost.LocalScale() * Vec3(Owner().GetAbove<SpawnMenuSorting>()->targetScale, 1, 1));
    lastGhost = ghost;
}

void GhostRenderer::EndDrag() {
    Destroy(lastGhost);
}

void GhostSpawner::Spawn() {
    Log("Ghost spawned");
    lastGO = Clone(GO, PointerInWorld());
    // Under a mirrored parent the clone faces the other way too; its own scale is replaced, not
    // multiplied.
    if (const Ref<Object> parent = Owner().Parent(); parent && parent->WorldScale().x <= 0)
        lastGO->SetLocalScale(Vec3(-1, 1, 1));
    if (lastGO->tag == tags::Ghost && ghostIcon) lastGO->Get<SpriteRenderer>()->sprite = ghostIcon;
}

void GhostSpawner::DestroyLast() {
    Destroy(lastGO);
}

} // namespace jovra
