#include "ui/dialogs/components.h"

#include "ui/common/item_icon.h"

namespace zorvi {

void RegisterDialogComponents(ComponentRegistry& registry) {
    registry.Add<ItemIcon>();
}

}  // namespace zorvi
