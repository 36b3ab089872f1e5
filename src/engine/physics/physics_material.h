#pragma once

#include <memory>
#include <string>

namespace jovra {

/// What a collider's surface is like. The engine gives the name no meaning.
struct PhysicsMaterial {
    std::string name;
    float friction = 0.4f; ///< A contact takes the geometric mean of its two.
    float bounciness = 0;  ///< 0 to 1. A contact takes the greater of its two.
};

/// Materials are shared, never change, and are told apart by this pointer.
using PhysicsMaterialPtr = std::shared_ptr<const PhysicsMaterial>;

inline PhysicsMaterialPtr MakePhysicsMaterial(PhysicsMaterial material) {
    return std::make_shared<const PhysicsMaterial>(std::move(material));
}

} // namespace jovra
