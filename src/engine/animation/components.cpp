/*
 * Registers Animator and LimbReach with the given registry as the animation module's components.
 */
#include "engine/animation/components.h"

#include "engine/animation/animator.h"
#include "engine/animation/limb_reach.h"
#include "engine/scene/component_registry.h"

namespace engine {

void RegisterAnimationComponents(ComponentRegistry& registry) {
    registry.Add<Animator, LimbReach>();
}

}  // namespace engine
