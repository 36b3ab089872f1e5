#pragma once

#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "world/joints/constraint_tool_id.h"

namespace jovra {

class ConstraintController;

/// The button of one tool.
class ConstraintSelect : public Component {
public:
    ConstraintToolId ID = ConstraintToolId::None;
    Ref<Object> main;       ///< Carries the `ConstraintController` and the `UISmoothSlide` of the panel.
    Ref<Object> chosenMark; ///< Shown while its tool is the current one.

    /// Chooses the tool and slides the panel shut.
    void Select();

    void OnFrame() override;
};

/// Shows the icon of the current tool in the image on its object.
class IconConstraint : public Component {
public:
    Ref<ConstraintController> controller;
    std::vector<SpritePtr> icons; ///< By `ConstraintToolId`.

    void OnFrame() override;
};

} // namespace jovra
