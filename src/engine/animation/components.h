/*
 * Declares the registration of animation components, needing only a forward-declared registry.
 */
#pragma once

namespace engine {

class ComponentRegistry;

void RegisterAnimationComponents(ComponentRegistry& registry);

}  // namespace engine
