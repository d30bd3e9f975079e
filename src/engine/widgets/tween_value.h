#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace engine {

/// Takes a member of `owner` to `target` from what it is when the tween's delay is over.
inline Tween TweenValue(Component& owner, float& member, float target, float seconds) {
    return owner.StartTween(seconds, [&member, target, from = std::optional<float>()](float progress) mutable {
        if (!from) from = member;
        member = std::lerp(*from, target, progress);
    });
}

}  // namespace engine
