/*
 * Declares a part of the item list that offers a set of elements and changes the displayed weapon
 * to the chosen one. The base class calls AttachEvent once at creation and Show whenever an item
 * is put into the description panel; the chosen element is held here between those calls.
 */
#pragma once

#include "ui/dialogs/item_list/blacksmith_work.h"
#include "ui/dialogs/item_list/item_list_part.h"

namespace zorvi {

/// Gives a weapon another element, for gold and crystals of that element.
class ElementChanger : public ItemListPart {
public:
    void Describe(Fields& fields) override;

private:
    // One selectable element with its widgets. Code that walks the choices must allow for the null
    // count text.
    struct Choice {
        ElementType element;
        Ref<Button> button;
        /// Null for no element.
        Ref<Text> textHasCristalCount;
        Ref<GameObject> imageCostCrystal;
    };

    void AttachEvent() override;
    void Show(const ItemBase& item) override;
    void Choose(ElementType element);
    void AskToChange(const std::shared_ptr<ItemWeapon>& weapon);
    void Change(const std::shared_ptr<ItemWeapon>& weapon);

    Ref<BlacksmithWork> work;
    Ref<Button> buttonChangeElement;
    Ref<Text> textChangeElementCostGold, textChangeElementCostCrystal;
    Ref<GameObject> changeElementCostCrystalArea;
    std::vector<Choice> choices;
    ElementType SelectedTargetElement = ElementType::None;
};

}  // namespace zorvi
