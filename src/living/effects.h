#pragma once

#include "engine/core/object.h"

namespace jovra {

class HumanController;

/// What eats at a body part over time: acid, which spreads to its neighbours, and the touch of something hot.
class Effects : public Component {
public:
    static constexpr float kNoBurn = 2;

    Ref<Object> smokeEffect;
    float acidMultiply = 0;       ///< Progress of the acid; 0 for none.
    float burnMultiply = kNoBurn; ///< Progress of the burn.

    /// Starts or feeds acid at a local point. `origin` is the neighbour it comes from, if any.
    void Acid(Vec2 pos, const Ref<Object>& origin = {});
    /// Scorches a world point.
    void Burn(Vec2 pos);
    bool IsActive() const { return acidMultiply != 0 || burnMultiply > kNoBurn; }

    void OnMessage(const Message& message) override;

private:
    void WakeTick();
    void Tick();
    void Corrode(HumanController& part);
    void SpreadAcid();
    void Scorch(HumanController& part);

    std::vector<Vec2> acidPositions_; ///< Local.
    std::vector<Vec2> burnPositions_; ///< In the world, where they were touched.
    Ref<Object> originTransform_;
    Routine tick_;
};

} // namespace jovra
