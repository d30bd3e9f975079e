#pragma once

#include "ui/common/item_icon.h"
#include "ui/dialogs/dialog_manager.h"

namespace zorvi {

/// Shows off a reward that has just been paid. A tap anywhere closes it.
class GetRewardDialogManager : public DialogManager {
public:
    static constexpr float REWARD_ICON_SCALE_UP_SEC = 0.7f;

    void Describe(Fields& fields) override;
    /// `item` is null for gems.
    void ShowDialog(const ItemBase* item, int rewardAmount, Action actionClose = {});

private:
    void AttachEvent() override;

    Ref<GameObject> imageDialog, imageRewardGemFrame, imageRewardItemFrame;
    Ref<Text> textRewardName, textRewardAmount;
    Tween scaleUp;
};

}  // namespace zorvi
