#include "world/controls/pointer.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace jovra {

Vec2 PointerOnScreen() {
    return Use<Input>().Pointer();
}

Vec2 PointerInWorld() {
    return Camera::Main()->ScreenToWorld(PointerOnScreen());
}

} // namespace jovra
