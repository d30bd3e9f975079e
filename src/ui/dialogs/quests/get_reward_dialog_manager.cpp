/*
 * Shows the name and amount of a reward and makes its icon frame grow from nothing. The caller has
 * already done the paying; here a null item only switches the caption and the frame from item to
 * gems.
 */
#include "ui/dialogs/quests/get_reward_dialog_manager.h"

#include "engine/widgets/controls/event_trigger.h"
#include "foundation/util/formatting.h"

namespace zorvi {

void GetRewardDialogManager::Describe(Fields& fields) {
    DialogManager::Describe(fields);
    BIND(fields, imageDialog, imageRewardGemFrame, imageRewardItemFrame, textRewardName, textRewardAmount);
}

void GetRewardDialogManager::AttachEvent() {
    EventTrigger::Of(*imageDialog).onClick.Add([this](const PointerEvent&) { CloseDialog(); });
}

void GetRewardDialogManager::ShowDialog(const ItemBase* item, int rewardAmount, Action actionClose) {
    textRewardName->SetText(item ? item->NameWithRarity() : Texts().Get(KEY::CAPTION_GEM));
    textRewardAmount->SetText(ZorviUtil::MultiplyMarkWithCommma(rewardAmount));
    if (item) imageRewardItemFrame->Require<ItemIcon>().Show(*item);
    imageRewardItemFrame->SetActive(item != nullptr);
    imageRewardGemFrame->SetActive(item == nullptr);
    Open(std::move(actionClose));
    PlaySound(SoundType::GetReward);

    GameObject& frame = item ? *imageRewardItemFrame : *imageRewardGemFrame;
    // The zero scale is the start of the growth to full size over 0.7 seconds. The tween of an
    // earlier call is killed first, so that two tweens never drive the scale together.
    frame.transform.SetLocalScale(Vec3(0));
    scaleUp.Kill();
    scaleUp = ScaleTo(*this, frame, Vec3(1), REWARD_ICON_SCALE_UP_SEC);
}

}  // namespace zorvi
