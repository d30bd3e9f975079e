/*
 * Draws an item on a button. Show sets the picture, the element and whether a count is visible;
 * SetCount fills that count in separately, so it can change without a redraw.
 */
#include "ui/hud/item_button.h"

#include "engine/scene/fields.h"
#include "ui/common/choice_colors.h"

namespace zorvi {

void ItemButton::Describe(Fields& fields) {
    FIELDS(fields, emptyIcon);
    BIND(fields, imageIcon, imageItemCount, textCount, imageFire, imageEarth, imageWater);
}

void ItemButton::Show(const ItemBase& item) {
    imageIcon->SetSprite(item.IsPlaceholder() ? emptyIcon : item.GetImagePath());
    imageItemCount->SetActive(!item.IsEquipment());
    const auto weapon = item.As<ItemWeapon>();
    // None matches no picture below, so an item that is not a weapon clears all three.
    const ElementType element = weapon ? weapon->ElementType : ElementType::None;
    imageFire->SetActive(element == ElementType::Fire);
    imageEarth->SetActive(element == ElementType::Earth);
    imageWater->SetActive(element == ElementType::Water);
}

void ItemButton::SetCount(int count) {
    textCount->SetText(std::to_string(count));
    imageIcon->color = LitColor(count > 0);
}

}  // namespace zorvi
