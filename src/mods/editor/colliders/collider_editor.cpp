/*
 * Shows or hides a collider preview's handles by its lock switch, and tints previews.
 */
#include "mods/editor/colliders/collider_editor.h"

#include "engine/render/line_renderer.h"

namespace jovra {

void ColliderPreview::OnFrame() {
    const bool locked = lockToggle->IsOn();
    // The exchange stores the new state, so handles change only when the switch flips.
    if (std::exchange(lastLockValue_, locked) == locked) return;
    for (const Ref<Object>& handle : lockObjects) handle->SetActive(!locked);
}

void TintPreview(Object& object, Color color) {
    for (const Ref<ui::Image>& image : object.GetAllBelow<ui::Image>()) image->color = image->color * color;
    for (const Ref<LineRenderer>& line : object.GetAllBelow<LineRenderer>()) line->SetColor(line->startColor * color);
}

} // namespace jovra
