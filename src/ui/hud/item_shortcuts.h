#pragma once

#include "ui/hud/hud_controls.h"

namespace zorvi {

/// The six item buttons: they use a consumable, or take up a weapon or a shield.
class ItemShortcuts : public HudControls {
public:
    void OnCreate() override;

    void InitButtonItemShortcut();
    void RefreshItemShortcutRemainingItemCount();
    void OnClickButtonShortcut(ItemShortcutPos slot);
    /// Shows what the use of a consumable has changed.
    void CallBackItemUse(const ItemBase& item);

private:
    void Consume(ZorviCharacter& hero, const ItemBase& item);
    int OwnedCount(const ItemPtr& item) const;

    /// As they were owned at the last rebuild; one may have been used up since.
    std::array<ItemPtr, ShortcutManager::ITEM_SHORTCUT_COUNT> itemShortcutArray;
};

}  // namespace zorvi
