#include "ui/hud/item_button.h"

#include "engine/scene/fields.h"
#include "engine/scene/world.h"
#include "ui/common/choice_colors.h"

namespace zorvi {

void ItemButton::Describe(Fields& fields) {
    FIELDS(fields, emptyIcon);
    BIND(fields, imageIcon, imageItemCount, textCount, imageFire, imageEarth, imageWater);
}

void ItemButton::Show(const ItemBase& item) {
    const std::string picture = item.GetImagePath();
    imageIcon->SetSprite(Sprite::Exists(GetWorld().resources, picture) ? picture : emptyIcon);
    imageItemCount->SetActive(!item.IsEquipment());
    const auto weapon = item.As<ItemWeapon>();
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
