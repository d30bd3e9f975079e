/*
 * Runs one phase's hook over a list that those hooks may change. Each component stores its slot,
 * so removal just leaves a null there, and the others keep their places until the next Run closes
 * the gaps.
 */
#include "engine/scene/phase_list.h"

#include "engine/scene/world.h"

namespace engine {

void PhaseList::Add(Component& component) {
    if ((component.phases >> phase & 1) == 0) return;
    component.phaseSlots[phase] = static_cast<int>(components.size());
    components.push_back(&component);
}

void PhaseList::Remove(Component& component) {
    if (component.phaseSlots[phase] < 0) return;
    components[std::exchange(component.phaseSlots[phase], -1)] = nullptr;
    hasGaps = true;
}

void PhaseList::Run(void (Component::*hook)()) {
    if (hasGaps) Compact();
    // The count is fixed up front: components that a hook adds land past it and wait for the next
    // run.
    for (size_t slot = 0, count = components.size(); slot < count; ++slot)
        if (Component* component = components[slot]) component->world->Guarded([&] { (component->*hook)(); });
}

void PhaseList::Drain(void (Component::*hook)()) {
    for (size_t slot = 0; slot < components.size(); ++slot) {
        Component* component = components[slot];
        if (!component) continue;
        Remove(*component);
        // Without its phase bit Add refuses the component, so enabling it again cannot repeat the
        // hook.
        component->phases &= ~(1u << phase);
        component->world->Guarded([&] { (component->*hook)(); });
    }
    components.clear();
}

void PhaseList::Compact() {
    std::erase(components, nullptr);
    for (size_t slot = 0; slot < components.size(); ++slot)
        components[slot]->phaseSlots[phase] = static_cast<int>(slot);
    hasGaps = false;
}

}  // namespace engine
