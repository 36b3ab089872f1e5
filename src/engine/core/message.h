#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"

#include <optional>
#include <string_view>
#include <variant>

namespace jovra {

class Object;

/// A call by name, for senders that do not know who will answer. See `Object::Send` and `Component::OnMessage`.
struct Message {
    using Argument = std::variant<std::monostate, float, Vec2, Vec3, Ref<Object>>;

    std::string_view name;
    Argument argument;

    bool Is(std::string_view other) const { return name == other; }

    /// The argument, if there is one of that type.
    template <class T>
    std::optional<T> As() const {
        const T* value = std::get_if<T>(&argument);
        return value ? std::optional(*value) : std::nullopt;
    }
};

} // namespace jovra
