/*
 * Lets buttons choose the current joint tool and shows the choice, reading it from the controller
 * in each frame.
 */
#include "world/joints/tool_buttons.h"

#include "engine/ui/image.h"
#include "shell/tweens.h"
#include "world/joints/constraint_controller.h"

namespace jovra {

void ConstraintSelect::Select() {
    main->Get<ConstraintController>()->selectedID = ID;
    main->Get<UISmoothSlide>()->Close();
}

void ConstraintSelect::OnFrame() {
    chosenMark->SetActive(main->Get<ConstraintController>()->selectedID == ID);
}

void IconConstraint::OnFrame() {
    // `icons` needs an entry for every tool number, `None` included.
    Get<ui::Image>()->sprite = icons.at(static_cast<std::size_t>(controller->selectedID));
}

} // namespace jovra
