#pragma once

#include "ui/common/item_icon.h"
#include "ui/common/screen_behaviour.h"

namespace zorvi {

/// The anvil that covers the item list while the smith works, and the tally of her work since the list opened.
class BlacksmithWork : public ScreenBehaviour {
public:
    void Describe(Fields& fields) override;

    /// Clears the tally and uncovers the list.
    void Reset();
    /// Lays the item on the anvil, as it looks before the work.
    void Begin(const ItemBase& item);
    /// Hammers away, shows what has become of the item, and uncovers the list before `finish`.
    void Play(ItemPtr item, bool isSuccess, std::function<void()> finish = {});

    int RefiningCount = 0;
    bool IsLastRefiningResultSuccess = false;

private:
    Task Reveal(ItemPtr item, bool isSuccess);

    Ref<GameObject> imageRefiningEffectArea, imageRefiningItemEffect;
    Ref<ItemIcon> imageRefiningItemIconArea;
    Ref<Text> textRefiningItemName, textRefiningSuccess, textRefiningFail;
};

}  // namespace zorvi
