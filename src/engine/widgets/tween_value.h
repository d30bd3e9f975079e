#pragma once

#include <optional>

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace engine {

/// Takes a member of `owner`, a number or a colour, to `target` from what it is when the tween's delay is over.
template <class Value>
Tween TweenValue(Component& owner, Value& member, Value target, float seconds) {
    return owner.StartTween(seconds, [&member, target, from = std::optional<Value>()](float progress) mutable {
        if (!from) from = member;
        if constexpr (std::is_same_v<Value, Color>)
            member = Mix(*from, target, progress);
        else
            member = std::lerp(*from, target, progress);
    });
}

}  // namespace engine
