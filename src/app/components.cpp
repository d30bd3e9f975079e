#include "app/components.h"

#include "foundation/components.h"

namespace zorvi {

void RegisterGameComponents(ComponentRegistry& registry) {
    RegisterFoundationComponents(registry);
}

}  // namespace zorvi
