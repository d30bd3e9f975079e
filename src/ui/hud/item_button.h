#pragma once

#include "engine/widgets/controls/button.h"
#include "model/items/item_kinds.h"

namespace zorvi {

/// A round button that shows an item: a shortcut, or the attack button with the weapon in hand.
class ItemButton : public Component {
public:
    void Describe(Fields& fields) override;

    Button& GetButton() const { return Object().Require<Button>(); }

    /// With its element if it is a weapon, and with a count if it stacks. A placeholder gives the template's picture.
    void Show(const ItemBase& item);
    void SetCount(int count);

private:
    Ref<Image> imageIcon;
    Ref<GameObject> imageItemCount, imageFire, imageEarth, imageWater;
    Ref<Text> textCount;
    std::string emptyIcon;
};

}  // namespace zorvi
