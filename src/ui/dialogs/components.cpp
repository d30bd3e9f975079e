#include "ui/dialogs/components.h"

namespace zorvi {

void RegisterDialogComponents([[maybe_unused]] ComponentRegistry& registry) {
    // Each dialog adds its line here.
}

}  // namespace zorvi
