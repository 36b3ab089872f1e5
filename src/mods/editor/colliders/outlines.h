#pragma once

#include "engine/core/object.h"

namespace jovra {

/// Shapes the line on its object, in every frame, to fit a rectangle centred on it. Lengths are world canvas units.
class ColliderOutline : public Component {
public:
    int segments = 40;
    float xradius = 0;
    float yradius = 0;

    virtual std::vector<Vec2> CreatePoints() const = 0;

    void OnLateFrame() override;
};

class BoxOutline : public ColliderOutline {
public:
    std::vector<Vec2> CreatePoints() const override;
};

class Circle : public ColliderOutline {
public:
    std::vector<Vec2> CreatePoints() const override;
};

/// It lies along the longer side.
class Capsule : public ColliderOutline {
public:
    int angleAddition = -1; ///< Degrees.

    std::vector<Vec2> CreatePoints() const override;
};

} // namespace jovra
