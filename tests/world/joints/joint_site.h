/*
 * Gives joint tests short access to the joint tool, the records kept on objects and the visuals in
 * the scene, and a gesture that joins two places.
 */
#pragma once

#include "engine/physics/joint.h"
#include "shell/global_setting.h"
#include "support/building_site.h"
#include "world/joints/constraint_controller.h"
#include "world/joints/joint_picker.h"

namespace jovra {

class JointSite : public BuildingSite {
protected:
    static ConstraintController& Tool() { return *GlobalSetting::defaultConstraintController; }
    static std::vector<Constraint>& RecordsOf(const Ref<Object>& object) { return StateOf(object).constraints; }
    static std::size_t VisualCount() { return FindAll<JointPicker>().size(); }

    void Join(const char* tool, const Place& from, const Place& to) {
        ChooseTool(tool);
        game.Drag(from, to, 0.1f);
    }

    // Passes when the object still exists and carries no joint, visual or record. A false result
    // therefore means that one trace remains or that the object is gone, which matters where a
    // test expects failure.
    static testing::AssertionResult IsUnjoined(const Ref<Object>& object) {
        if (!object) return testing::AssertionFailure() << "the object is gone";
        if (object->Has<Joint>()) return testing::AssertionFailure() << "a joint is left";
        if (object->GetBelow<JointPicker>()) return testing::AssertionFailure() << "a visual is left";
        if (!RecordsOf(object).empty()) return testing::AssertionFailure() << "a record is left";
        return testing::AssertionSuccess();
    }
};

} // namespace jovra
