/*
 * Both forms of Show go through ShowPicture, which first clears what the last item left behind,
 * and then add only what the new item has. The marks are separate: they stay as they are until
 * SetMarks.
 */
#include "ui/common/item_icon.h"

#include "engine/scene/fields.h"
#include "model/items/item_kinds.h"

namespace zorvi {
namespace {

constexpr char EMPTY_BACKGROUND[] = "Images/Kit/SlotFace";

}  // namespace

void ItemIcon::Describe(Fields& fields) {
    BIND(fields, imageIcon, imageIconBG, textItemCount, imageNotEquipIcon, elementType, imageWater, imageFire,
         imageEarth);
    BIND(fields, imageSelectFrame, imageEquipState, imageLockState, imageShortcutState, textItemNew);
}

void ItemIcon::Show(const ItemBase& item) {
    // An empty path also brings up the picture for nothing equipped.
    if (item.IsPlaceholder()) return ShowPicture("");
    ShowPicture(item.GetImagePath());
    imageIconBG->SetSprite(item.GetBackGroundImagePath());
    if (const auto weapon = item.As<ItemWeapon>()) ShowElement(weapon->ElementType);
    // A value of 3 reads "+ 3"; at 0 the text stays blank, as ShowPicture left it.
    if (item.RefineryValue > 0) textItemCount->SetText(fmt::format("+ {}", item.RefineryValue));
}

void ItemIcon::Show(const ItemBase& item, int count) {
    Show(item);
    // Runs after the plain Show, so the count overwrites any refine level.
    if (!item.IsEquipment()) textItemCount->SetText(std::to_string(count));
}

void ItemIcon::ShowPicture(std::string_view path) {
    imageIcon->SetSprite(path);
    imageIcon->Object().SetActive(!path.empty());
    imageNotEquipIcon->SetActive(path.empty());
    // The plain background is a default. Show must set the item's own after this call, or it would
    // be lost.
    imageIconBG->SetSprite(EMPTY_BACKGROUND);
    textItemCount->SetText("");
    ShowElement(ElementType::None);
}

// Sets all five marks, so a mark left out of `marks` is switched off.
void ItemIcon::SetMarks(Marks marks) {
    imageSelectFrame->SetActive(marks.isSelected);
    imageEquipState->SetActive(marks.isEquipped);
    imageLockState->SetActive(marks.isLocked);
    imageShortcutState->SetActive(marks.isInShortcut);
    textItemNew->SetActive(marks.isNew);
}

void ItemIcon::ShowElement(ElementType element) {
    // The holder goes dark with None, and at most one of the three element pictures is lit.
    elementType->SetActive(element != ElementType::None);
    imageWater->SetActive(element == ElementType::Water);
    imageFire->SetActive(element == ElementType::Fire);
    imageEarth->SetActive(element == ElementType::Earth);
}

}  // namespace zorvi
