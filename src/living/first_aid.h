#pragma once

#include "engine/render/sprite.h"
#include "living/worn_item.h"

namespace jovra {

/// A dressing that goes on whichever body part it touches first, and does the patient a little good.
class FirstAid : public WornItem {
public:
    /// `playSound` is false for one restored from a save, whose good is already in the saved health.
    void WearToObj(Object& obj, bool playSound);
    void TakeOff();

protected:
    virtual bool Suits(const HumanController& /*part*/) const { return true; }
    /// Shapes it to the part that it has just been attached to. `touch` is where it was in the world before.
    virtual void Fit(HumanController& part, Vec2 touch, float partWidth) = 0;

private:
    bool Offer(HumanController& part) override;
};

/// Wraps a part and stops its bleeding.
class Bandage : public FirstAid {
public:
    SpritePtr bandageTiles;

private:
    void Fit(HumanController& part, Vec2 touch, float partWidth) override;
};

/// Sits over a joint and mends the bone, however often it breaks.
class Splint : public FirstAid {
public:
    void OnFrame() override;

private:
    bool Suits(const HumanController& part) const override;
    void Fit(HumanController& part, Vec2 touch, float partWidth) override;

    Ref<HumanController> connectedHumanController_;
};

} // namespace jovra
