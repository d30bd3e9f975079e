/*
 * Maps each equipment genre to its square, reports clicks through onChoose and shows what is worn.
 */
#include "ui/dialogs/character_sheet/equipment_slots.h"

#include "engine/scene/fields.h"
#include "engine/widgets/controls/button.h"

namespace zorvi {

using enum ItemGenreType;

void EquipmentSlots::Describe(Fields& fields) {
    // Weapon resolves "ButtonEquipWeapon". Show uses at(), so a genre missing here would make it
    // throw.
    for (const ItemGenreType genre : {Weapon, Helmet, Armor, Shield, Boots, Pants})
        slots[genre] = fields.Resolve<ItemIcon>(fmt::format("ButtonEquip{}", EnumName(genre)));
}

void EquipmentSlots::OnCreate() {
    for (const auto& [genre, slot] : slots)
        slot->Object().Require<Button>().onClick.Add([this, chosen = genre] { onChoose(chosen); });
}

void EquipmentSlots::Show(const EquipManager& equipment) {
    slots.at(Weapon)->Show(*equipment.Weapon);
    for (const ItemProtector* protector : equipment.Protectors()) slots.at(GenreOf(*protector))->Show(*protector);
    // Comes after the protectors, so that the weapon's picture is the one left in the shield's
    // square.
    if (equipment.Weapon->Is2HandWeapon()) slots.at(Shield)->Show(*equipment.Weapon);
}

}  // namespace zorvi
