#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "framework/prelude.h"

namespace framework {

/// An event with any number of handlers, called in the order they were added. A handler ends with its owner.
class Signal {
public:
    void Add(Component& owner, std::function<void()> handler) { slots.push_back({&owner, std::move(handler)}); }

    void Remove(const Component& owner) {
        std::erase_if(slots, [&](const Slot& slot) { return !slot.owner || slot.owner == &owner; });
    }

    /// Handlers may add and remove others; that counts from the next call.
    void operator()() const {
        for (const Slot& slot : std::vector(slots))
            if (slot.owner) slot.handler();
    }

private:
    struct Slot {
        Ref<Component> owner;
        std::function<void()> handler;
    };

    std::vector<Slot> slots;
};

}  // namespace framework
