#pragma once

#include "engine/ui/builders.h"

namespace jovra {

/// What is drawn over the object for one collider, on the world canvas: an outline with handles.
class ColliderPreview : public Component {
public:
    std::vector<Ref<Object>> lockObjects; ///< The handles, which are hidden when the lock is switched on.
    Ref<ui::Toggle> lockToggle;

    void OnStart() override { lastLockValue_ = lockToggle->IsOn(); }
    void OnFrame() override;

private:
    bool lastLockValue_ = false;
};

/// The numbers of one collider, under its row.
///
/// A panel and its preview write the collider only when the player edits it, so that looking changes nothing.
class ColliderPanel : public Component {
public:
    /// Ties a new panel and preview to a collider of their kind, and fills them.
    virtual void Connect(const Ref<Collider>& collider, const Ref<ColliderPreview>& preview) = 0;
};

/// Multiplies the colour of every image and line on and below `object`.
void TintPreview(Object& object, Color color);

} // namespace jovra
