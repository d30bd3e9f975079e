#pragma once

#include "engine/widgets/controls/scroll_view.h"
#include "ui/common/player_info_area_manager.h"
#include "ui/dialogs/quests/get_reward_dialog_manager.h"

namespace zorvi {

/// The character's quests, a category at a time, with the time they have left. It pays their rewards.
class QuestDialogManager : public DialogManager {
public:
    void Describe(Fields& fields) override;
    void ShowDialog(Action actionClose) { Open(std::move(actionClose)); }

private:
    void AdjustSceneObjectByNotch() override;
    void AttachEvent() override;
    void OnOpen() override;
    void OnClose() override;

    void ChangeQuestCategoryType(QuestCategoryType category, bool isForceRefresh = false);
    void RefreshQuestItemList();
    void RefreshTabs();
    void RefreshRemainingTime();
    void OnClickButtonGetReward(size_t questIndex);
    /// Returns the item paid, or null for gems.
    ItemPtr PayReward(const QuestInfo& quest);
    QuestManager& Quests() const { return PlayerCharacter().QuestManager; }

    std::string templateQuestItem;
    Ref<PlayerInfoAreaManager> playerInfoAreaManager;
    Ref<GetRewardDialogManager> getRewardDialogManager;
    std::map<QuestCategoryType, Ref<Button>> buttonCategory;
    Ref<ScrollView> rectTransformQuestItemList;
    Ref<GameObject> rectTransformQuestItemListContent, dailyTimeRemainingFrame, weeklyTimeRemainingFrame;
    Ref<Text> textDailyReminingTime, textWeeklyReminingTime;
    QuestCategoryType selectedCategoryType = QuestCategoryType::Daily;
};

}  // namespace zorvi
