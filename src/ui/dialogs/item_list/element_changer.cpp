/*
 * Changes a weapon's element for gold and, unless the target is None, crystals. Show fills in the
 * costs and preselects the weapon's element, and Choose records the player's pick in
 * SelectedTargetElement. The button then leads through AskToChange, which makes the checks and
 * asks, to Change, which pays, alters the weapon and lets BlacksmithWork show it.
 */
#include "ui/dialogs/item_list/element_changer.h"

#include "foundation/co.h"
#include "foundation/zorvi_util.h"
#include "ui/common/choice_colors.h"

namespace zorvi {
namespace {

constexpr std::pair<ElementType, std::string_view> CRYSTAL_COLORS[] = {
    {ElementType::Water, "Blue"}, {ElementType::Fire, "Red"}, {ElementType::Earth, "Yellow"}};

}  // namespace

void ElementChanger::Describe(Fields& fields) {
    ItemListPart::Describe(fields);
    work = fields.Resolve<BlacksmithWork>(".");
    BIND(fields, buttonChangeElement, textChangeElementCostGold, textChangeElementCostCrystal);
    BIND(fields, changeElementCostCrystalArea);
    // The names in the template are put together from the table: Water leads to
    // ButtonElementWater, TextHasCristalCountBlue and ImageCostCrystalBlue.
    for (const auto& [element, color] : CRYSTAL_COLORS)
        choices.push_back({element, fields.Resolve<Button>(fmt::format("ButtonElement{}", EnumName(element))),
                           fields.Resolve<Text>(fmt::format("TextHasCristalCount{}", color)),
                           fields.Resolve<GameObject>(fmt::format("ImageCostCrystal{}", color))});
    // None costs no crystals, so it has neither count nor image, and Show and Choose must test for
    // that.
    choices.push_back({ElementType::None, fields.Resolve<Button>("ButtonElementNone"), nullptr, nullptr});
}

void ElementChanger::AttachEvent() {
    // The element is captured by value, as the loop variable is gone when the click comes.
    for (const Choice& choice : choices)
        choice.button->onClick.Add([this, element = choice.element] { Choose(element); });
    OnClick(*buttonChangeElement, [this](ItemPtr item) {
        if (const auto weapon = item->As<ItemWeapon>()) AskToChange(weapon);
    });
}

void ElementChanger::Show(const ItemBase& item) {
    const auto weapon = item.As<ItemWeapon>();
    if (!weapon) return;
    for (const Choice& choice : choices) {
        if (!choice.textHasCristalCount) continue;
        const int owned = OwnItemList().GetHasCrystalItemCount(choice.element);
        choice.textHasCristalCount->SetText(ZorviUtil::MultiplyMarkWithCommma(owned));
    }
    textChangeElementCostGold->SetText(ZorviUtil::MultiplyMarkWithCommma(item.ElementChangePrice()));
    textChangeElementCostCrystal->SetText(ZorviUtil::MultiplyMarkWithCommma(item.ElementChangeCrystalCount()));
    // Replaces a choice left from another weapon. Confirming without a new pick ends in the
    // same-element message.
    Choose(weapon->ElementType);
}

void ElementChanger::Choose(ElementType element) {
    SelectedTargetElement = element;
    changeElementCostCrystalArea->SetActive(element != ElementType::None);
    for (const Choice& choice : choices) {
        choice.button->Face().color = ChoiceColor(choice.element == element);
        if (choice.imageCostCrystal) choice.imageCostCrystal->SetActive(choice.element == element);
    }
}

void ElementChanger::AskToChange(const std::shared_ptr<ItemWeapon>& weapon) {
    const ElementType target = SelectedTargetElement;
    if (weapon->ElementType == target) return Tell(KEY::MSG_ERROR_SAME_ELEMENT);
    // For None the crystal check is skipped, and only the gold counts.
    if (target != ElementType::None &&
        OwnItemList().GetHasCrystalItemCount(target) < weapon->ElementChangeCrystalCount())
        return Tell(KEY::MSG_ERROR_NOT_ENOUGH_CRYSTAL);
    if (!HasEnoughGold(weapon->ElementChangePrice())) return;
    Ask(Texts().Format(KEY::MSG_CONFIRM_CHANGE_ELEMENT,
                       {{CO::MSG_REPLACE_KEY_STRING_1, weapon->Name()},
                        {CO::MSG_REPLACE_KEY_STRING_2, ZorviUtil::GetElementTypeText(Texts(), target)}}),
        [this, weapon] { Change(weapon); });
}

void ElementChanger::Change(const std::shared_ptr<ItemWeapon>& weapon) {
    PlayerInfo().UseGold(weapon->ElementChangePrice());
    // If no crystal item is found for the element, gold alone is taken.
    if (const ItemPtr crystal = OwnItemList().GetCrystalItem(SelectedTargetElement))
        OwnItemList().DecrementItemCount(*crystal, weapon->ElementChangeCrystalCount());
    // Has to come before the element is set, so that the anvil shows the weapon as it was.
    work->Begin(*weapon);

    // Off and on again, for the hero's attacks to follow.
    EquipManager& equipment = PlayerCharacter().EquipManager;
    // Remembered now, because after RemoveEquip the question would be answered with no.
    const bool wasEquipped = equipment.IsEquiped(weapon);
    if (wasEquipped) equipment.RemoveEquip(weapon);
    weapon->ElementType = SelectedTargetElement;
    if (wasEquipped) equipment.EquipItem(weapon);
    // Called once payment, element and equipment have all reached their final state.
    browser->Commit();
    // A change of element has no chance of failure, so it is always played as a success. It also
    // adds to the tally in BlacksmithWork.
    work->Play(weapon, true);
}

}  // namespace zorvi
