#pragma once

#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "model/items/item_base.h"

namespace zorvi {

/// An item's square wherever it is shown: "Prefabs/Kit/ItemIcon". It starts empty.
class ItemIcon : public Component {
public:
    struct Marks {
        bool isSelected = false;
        bool isEquipped = false;
        bool isLocked = false;
        bool isInShortcut = false;
        bool isNew = false;
    };

    void Describe(Fields& fields) override;

    /// Its picture, rarity, element and refine level. The placeholder of an empty slot shows as empty.
    void Show(const ItemBase& item);
    /// The same, with a count in place of the refine level unless the item is equipment.
    void Show(const ItemBase& item, int count);
    /// A bare picture, such as a skill's; an empty path empties the square.
    void ShowPicture(std::string_view path);
    void SetMarks(Marks marks);

private:
    void ShowElement(ElementType element);

    Ref<Image> imageIcon, imageIconBG;
    Ref<Text> textItemCount;
    Ref<GameObject> imageNotEquipIcon, elementType, imageWater, imageFire, imageEarth;
    Ref<GameObject> imageSelectFrame, imageEquipState, imageLockState, imageShortcutState, textItemNew;
};

}  // namespace zorvi
