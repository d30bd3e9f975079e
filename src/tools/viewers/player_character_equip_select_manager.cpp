/*
 * Each slot's dropdown value doubles as an index into that slot's list of items, and
 * ChangeDropdown reads all the dropdowns afresh whenever it dresses the hero. The buttons for
 * weapon, set and reset therefore only move dropdowns: the weapon step lets the dropdown's own
 * event redraw, while the others move several silently and redraw once. OnStart has to fill the
 * lists before the first dressing, because that already looks up the chosen items.
 */
#include "tools/viewers/player_character_equip_select_manager.h"

#include "engine/scene/fields.h"
#include "model/zorvi_game_manager.h"
#include "runtime/character/looks/weapon_pose.h"
#include "tools/common/puppet.h"
#include "ui/common/dialog_character_move_manager.h"

namespace zorvi {
namespace {

constexpr int SKIN_COLOR_INDEX = 2;

// Two items match when their types are equal and, for protectors, their protector types as well: a
// helmet does not match a shield. For anything that is not a protector the first test decides
// alone. The cast of `b` goes unchecked, so equal item types must mean equal classes.
bool ShareSlot(const ItemBase& a, const ItemBase& b) {
    if (a.ItemType != b.ItemType) return false;
    const auto protector = a.As<ItemProtector>();
    return !protector || protector->ItemProtectorType == b.As<ItemProtector>()->ItemProtectorType;
}

}  // namespace

// The placeholder takes index 0, so value 0 of the dropdown means nothing is equipped and the
// first matching record is value 1. The placeholder also decides which records match. The options
// are built from `items` in the same order; sorting or filtering only one of the two would dress
// the hero in something other than what the list says.
void PlayerCharacterEquipSelectManager::Rack::Fill(ItemPtr placeholder, const ItemManager& master) {
    items = {placeholder};
    for (const ItemPtr& record : master.ListItem)
        if (ShareSlot(*record, *placeholder)) items.push_back(record->Clone());
    std::vector<std::string> options;
    for (const ItemPtr& item : items) options.push_back(item->ID + " : " + item->Name());
    dropdown->SetOptions(std::move(options));
}

void PlayerCharacterEquipSelectManager::Describe(Fields& fields) {
    ToolBehaviour::Describe(fields);
    FIELDS(fields, ConfirmTargetObjectRoot);
    BIND(fields, PlayerObject, DropDownGender);
    BIND(fields, buttonReset, buttonWeaponChange, buttonEquipAllChange, buttonConfirmTargetChange);
    fields.Bind("DropDownWeapon", weapon.dropdown);
    fields.Bind("DropDownShield", shield.dropdown);
    fields.Bind("DropDownHelmet", helmet.dropdown);
    fields.Bind("DropDownArmor", armor.dropdown);
    fields.Bind("DropDownBoots", boots.dropdown);
    fields.Bind("DropDownPants", pants.dropdown);
    // The drag turns the very object that gets dressed. It is dereferenced here, so PlayerObject
    // must be bound first.
    fields.Resolve<DialogCharacterMoveManager>("DragArea").SetCharacterTransform(*PlayerObject);
}

void PlayerCharacterEquipSelectManager::OnStart() {
    zorviCharacter = &PlayerObject->Require<ZorviCharacter>();
    MakePuppet(*PlayerObject);
    zorviCharacter->Body().BuildCharacterPartsList();
    weaponIndex = LoadIndex(SAVE_KEY_WEAPON_INDEX);
    confirmTargetObjectList = ChildrenOf(ConfirmTargetObjectRoot);
    FillRacks(ZorviGameManager::Of(*this).ItemManagerMaster());
    AttachEvent();
    ChangeDropdown();
}

void PlayerCharacterEquipSelectManager::OnUpdate() {
    if (WasPressed(Key::Digit1)) ToggleStandstill();
}

// Builds a throwaway profile and shows the body's style before the equipment. Chosen throws if a
// dropdown's value lies outside its list or the item is of another class, so every rack must be
// filled by now.
void PlayerCharacterEquipSelectManager::ChangeDropdown() {
    PlayerProfile style;
    style.GenderType = DropDownGender->Value() == 0 ? GenderType::Male : GenderType::Female;
    style.SkinColorIndex = SKIN_COLOR_INDEX;
    const auto modelOf = [](const Rack& rack) { return rack.Chosen<ItemProtector>().GetModelTemplateName(); };
    const auto& held = weapon.Chosen<ItemWeapon>();

    ModularBody& body = zorviCharacter->Body();
    body.ShowStyle(style);
    // The models go in the order weapon, shield, helmet, armour, pants, boots. Pants come before
    // boots here, unlike in Dropdowns and FillRacks.
    body.ShowEquipment(
        {held.GetModelTemplateName(), modelOf(shield), modelOf(helmet), modelOf(armor), modelOf(pants), modelOf(boots)},
        style.GenderType);
    body.SetWeaponIK();
    ChangeCharacterAnimatorSettings(*zorviCharacter, held, shield.Chosen<ItemProtector>());
}

void PlayerCharacterEquipSelectManager::OnClickButtonReset() {
    // Silent, because each notification would run ChangeDropdown and dress the hero again for
    // every dropdown that moved.
    for (Dropdown* dropdown : Dropdowns()) dropdown->SetValueWithoutNotify(0);
    ChangeDropdown();
}

void PlayerCharacterEquipSelectManager::OnClickButtonWeaponChange(int step) {
    weaponIndex = TurnOver(weaponIndex + step, weapon.items.size());
    // SetValue notifies, and the handler from AttachEvent dresses the hero, so no call to
    // ChangeDropdown is needed here.
    weapon.dropdown->SetValue(weaponIndex);
    StoreIndex(SAVE_KEY_WEAPON_INDEX, weaponIndex);
}

void PlayerCharacterEquipSelectManager::OnClickButtonEquipAllChange(int step) {
    // One index serves all four racks, bounded by the armour's count. Helmets, boots and pants
    // must have at least as many entries, and in the same order, for an index to mean one set.
    allEquipIndex = TurnOver(allEquipIndex + step, armor.items.size());
    for (const Rack* rack : {&helmet, &armor, &boots, &pants}) rack->dropdown->SetValueWithoutNotify(allEquipIndex);
    ChangeDropdown();
}

void PlayerCharacterEquipSelectManager::OnClickButtonConfirmTargetChange(int step) {
    const ObjectList& targets = confirmTargetObjectList;
    // The index starts at -1, so the first step forward gives -1 + 1 = 0, the first target. The
    // list must not be empty, as it is indexed right after.
    confirmTargetObjectIndex = TurnOver(confirmTargetObjectIndex + step, targets.size());
    ShowOnly(targets, confirmTargetObjectIndex);
    Announce(targets[confirmTargetObjectIndex]->Name(), confirmTargetObjectIndex, targets.size());
}

void PlayerCharacterEquipSelectManager::FillRacks(const ItemManager& itemMaster) {
    weapon.Fill(itemMaster.GetNotEquipWeapon(), itemMaster);
    shield.Fill(itemMaster.GetNotEquipProtector(ItemProtectorType::Shield), itemMaster);
    helmet.Fill(itemMaster.GetNotEquipProtector(ItemProtectorType::Helmet), itemMaster);
    armor.Fill(itemMaster.GetNotEquipProtector(ItemProtectorType::Armor), itemMaster);
    boots.Fill(itemMaster.GetNotEquipProtector(ItemProtectorType::Boots), itemMaster);
    pants.Fill(itemMaster.GetNotEquipProtector(ItemProtectorType::Pants), itemMaster);
}

void PlayerCharacterEquipSelectManager::AttachEvent() {
    for (Dropdown* dropdown : Dropdowns()) dropdown->onValueChanged.Add(Guard([this](int) { ChangeDropdown(); }));
    buttonReset->onClick.Add(Guard([this] { OnClickButtonReset(); }));
    for (const int side : {0, 1}) {
        // Button 0 of each pair steps back by 1 and button 1 forward by 1. The handlers capture
        // `step` by value, since it is gone by the time of a click.
        const int step = side == 0 ? -1 : 1;
        buttonWeaponChange[side]->onClick.Add(Guard([this, step] { OnClickButtonWeaponChange(step); }));
        buttonEquipAllChange[side]->onClick.Add(Guard([this, step] { OnClickButtonEquipAllChange(step); }));
        buttonConfirmTargetChange[side]->onClick.Add(Guard([this, step] { OnClickButtonConfirmTargetChange(step); }));
    }
}

// Gender is included, so a change of it redraws the hero and a reset returns it to value 0, the
// male body.
std::array<Dropdown*, 7> PlayerCharacterEquipSelectManager::Dropdowns() const {
    return {DropDownGender, weapon.dropdown, shield.dropdown, helmet.dropdown,
            armor.dropdown, boots.dropdown,  pants.dropdown};
}

}  // namespace zorvi
