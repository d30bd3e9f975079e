#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// The running components that have one phase's hook, in the order they were enabled. A hook may add and remove.
class PhaseList {
public:
    explicit PhaseList(Phase phase) : phase(static_cast<unsigned>(phase)) {}

    void Add(Component& component);
    void Remove(Component& component);

    /// Calls the hook of those that were listed when the run began.
    void Run(void (Component::*hook)());

    /// Calls the hook once in each component's life, going on with those that are added meanwhile.
    void Drain(void (Component::*hook)());

private:
    void Compact();

    unsigned phase;
    std::vector<Component*> components;
    bool hasGaps = false;
};

}  // namespace engine
