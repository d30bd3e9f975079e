#pragma once

#include "engine/widgets/listeners.h"
#include "model/items/equip_manager.h"
#include "ui/common/item_icon.h"
#include "ui/dialogs/item_list/item_dialog_mode.h"

namespace zorvi {

/// The six squares around the figure.
class EquipmentSlots : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

    /// A two-handed weapon shows in the shield's square too.
    void Show(const EquipManager& equipment);

    Listeners<ItemGenreType> onChoose;

private:
    std::map<ItemGenreType, Ref<ItemIcon>> slots;
};

}  // namespace zorvi
