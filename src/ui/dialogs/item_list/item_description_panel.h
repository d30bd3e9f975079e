#pragma once

#include "ui/common/item_icon.h"
#include "ui/common/screen_behaviour.h"

namespace zorvi {

/// Tells about one item. The buttons that act on that item lie inside it, and so are hidden with it.
class ItemDescriptionPanel : public ScreenBehaviour {
public:
    void Describe(Fields& fields) override;

    /// Null hides the panel.
    void Show(const ItemBase* item);

private:
    std::string PerformanceText(const ItemBase& item) const;

    Ref<ItemIcon> itemIcon;
    Ref<Image> imageRarity, imageRarityGlow;
    Ref<Text> textItemName, textItemRarity, textItemElementType, textItemPerformance, textItemDescription;
};

}  // namespace zorvi
