#include "app/components.h"

namespace zorvi {

void RegisterGameComponents([[maybe_unused]] ComponentRegistry& registry) {}

}  // namespace zorvi
