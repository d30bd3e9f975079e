#pragma once

#include <array>

#include "engine/widgets/controls/button.h"
#include "engine/widgets/controls/dropdown.h"
#include "model/items/item_manager.h"
#include "runtime/character/zorvi_character.h"
#include "tools/common/tool_behaviour.h"

namespace zorvi {

/// Tries any equipment on either body, beside something to compare it with. 1 all but stops time.
class PlayerCharacterEquipSelectManager : public ToolBehaviour {
public:
    static constexpr char SAVE_KEY_WEAPON_INDEX[] = "WEAPON_LAST_INDEX";

    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnUpdate() override;

    /// Dresses and poses the hero as the dropdowns say.
    void ChangeDropdown();

    void OnClickButtonReset();
    void OnClickButtonWeaponChange(int step);
    /// Steps through whole sets: helmet, armour, pants and boots.
    void OnClickButtonEquipAllChange(int step);
    void OnClickButtonConfirmTargetChange(int step);

private:
    /// What can go into one equipment slot: nothing, and then every record of the master.
    struct Rack {
        Ref<Dropdown> dropdown;
        std::vector<ItemPtr> items;

        void Fill(ItemPtr placeholder, const ItemManager& master);

        template <class Kind>
        const Kind& Chosen() const {
            return dynamic_cast<const Kind&>(*items.at(dropdown->Value()));
        }
    };

    void FillRacks(const ItemManager& itemMaster);
    void AttachEvent();
    std::array<Dropdown*, 7> Dropdowns() const;

    Ref<GameObject> PlayerObject;
    Ref<ZorviCharacter> zorviCharacter;
    Ref<Dropdown> DropDownGender;
    Rack weapon, shield, helmet, armor, boots, pants;
    ObjectList ConfirmTargetObjectRoot;
    ObjectList confirmTargetObjectList;
    int weaponIndex = 0;
    int allEquipIndex = 0;
    int confirmTargetObjectIndex = -1;

    Ref<Button> buttonReset;
    /// Each is a pair: back and forth.
    std::array<Ref<Button>, 2> buttonWeaponChange, buttonEquipAllChange, buttonConfirmTargetChange;
};

}  // namespace zorvi
