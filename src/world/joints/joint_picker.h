#pragma once

#include "engine/core/object.h"

namespace jovra {

class LineRenderer;

/// Gives a joint's visual something to be picked by, and shows that only while it is of use. Deleting and undoing
/// destroy the pick object, and the visual follows it.
class JointPicker : public Component {
public:
    Ref<Object> coll; ///< The pick object: a child with a body and a collider, tagged "Constraint".

    void OnStart() override;
    void OnFrame() override;

protected:
    virtual bool IsWanted() const;
    virtual Vec2 PickPoint() const = 0;
};

/// In the middle of a line, under the delete tool.
class RopeCollider : public JointPicker {
public:
    Ref<LineRenderer> line;

protected:
    Vec2 PickPoint() const override;
};

/// On the head of a pin, under the delete tool and while the select rectangle is open.
class PinCollider : public JointPicker {
protected:
    bool IsWanted() const override;
    Vec2 PickPoint() const override { return Owner().Position(); }
};

} // namespace jovra
