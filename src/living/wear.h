#pragma once

#include "living/worn_item.h"

namespace jovra {

/// The root of a loose clothing set, whose children are its pieces.
class WearRoot : public Component {
public:
    /// Makes the pieces one undo step, once.
    void AddUndoStep();

private:
    bool added_ = false;
};

/// One piece of a clothing set. When it touches the part it is cut for, the whole set is put on that human.
class Wear : public WornItem {
public:
    int wearIndex = 0; ///< The `partIndex` it dresses.
    Vec2 posApplier;   ///< Its offset from the middle of the part.
    Ref<Object> PartBreak;
    float massAddition = 0;

    /// Puts this piece on the body part `obj`. It breaks instead when that is not in body group `index`.
    void WearToObj(Object& obj, int index);
    /// Finds its part in the human that `obj` belongs to.
    void WearToParent(Object& obj, int index);
    /// Removes the whole set that it was put on with.
    void TakeOff();

    void OnFrame() override;
    void OnDestroy() override;

private:
    bool Offer(HumanController& part) override;
    void Break();

    std::vector<Ref<Wear>> otherParts_; ///< The pieces that it was put on with.
};

} // namespace jovra
