#include "app/components.h"

#include "foundation/components.h"
#include "model/components.h"

namespace zorvi {

void RegisterGameComponents(ComponentRegistry& registry) {
    RegisterFoundationComponents(registry);
    RegisterModelComponents(registry);
}

}  // namespace zorvi
