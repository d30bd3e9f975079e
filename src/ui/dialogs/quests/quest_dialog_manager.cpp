/*
 * Lists the quests of one category, pays out completed ones and keeps the remaining times current.
 * The quest manager of the current character holds the data, and the rows are thrown away and
 * rebuilt from it when the category, the progress or a claim changes what they show. A row knows
 * its quest by its index in the full Items list, which leads a tap back to the quest to pay.
 */
#include "ui/dialogs/quests/quest_dialog_manager.h"

#include "engine/scene/world.h"
#include "foundation/co.h"
#include "foundation/util/formatting.h"
#include "ui/common/choice_colors.h"
#include "ui/common/safe_area.h"
#include "ui/dialogs/quests/quest_entry.h"

namespace zorvi {

void QuestDialogManager::Describe(Fields& fields) {
    DialogManager::Describe(fields);
    FIELDS(fields, templateQuestItem);
    BIND(fields, playerInfoAreaManager, getRewardDialogManager, rectTransformQuestItemList,
         rectTransformQuestItemListContent);
    BIND(fields, dailyTimeRemainingFrame, weeklyTimeRemainingFrame, textDailyReminingTime, textWeeklyReminingTime);
    // The enumerator's name completes the name of the bound button, so Daily looks for
    // buttonCategoryDaily. Renaming an enumerator therefore means renaming its button too.
    for (const auto category : EnumValues<QuestCategoryType>())
        fields.Bind(fmt::format("buttonCategory{}", EnumName(category)), buttonCategory[category]);
}

void QuestDialogManager::AdjustSceneObjectByNotch() {
    ShrinkToSafeArea(*canvasDialog, "ImageDialog");
}

void QuestDialogManager::AttachEvent() {
    AttachCloseButton();
    for (const auto category : EnumValues<QuestCategoryType>())
        buttonCategory[category]->onClick.Add([this, category] { ChangeQuestCategoryType(category); });
}

void QuestDialogManager::OnOpen() {
    playerInfoAreaManager->LiftOver(canvasDialog);
    buttonCategory[QuestCategoryType::Beginner]->Object().SetActive(!Quests().IsBeginnerQuestAllReceived());
    // The refresh is forced because selectedCategoryType may already be Daily, as it is at the
    // first opening. Without the flag the early return would leave the list and the time frames as
    // they were.
    ChangeQuestCategoryType(QuestCategoryType::Daily, true);
    RefreshEverySecond([this] { RefreshRemainingTime(); });
}

void QuestDialogManager::OnClose() {
    playerInfoAreaManager->LiftOver(nullptr);
}

void QuestDialogManager::ChangeQuestCategoryType(QuestCategoryType category, bool isForceRefresh) {
    if (category == selectedCategoryType && !isForceRefresh) return;
    selectedCategoryType = category;
    dailyTimeRemainingFrame->SetActive(category == QuestCategoryType::Daily);
    weeklyTimeRemainingFrame->SetActive(category == QuestCategoryType::Weekly);
    RefreshQuestItemList();
    rectTransformQuestItemList->ScrollToTop();
}

void QuestDialogManager::RefreshQuestItemList() {
    rectTransformQuestItemListContent->DestroyChildren();
    // The index runs over the quests of all categories, since the click handler passes it to
    // Items.at. With Daily, Weekly, Daily in Items, the Daily tab shows two rows that carry 0 and
    // 2.
    for (size_t index = 0; index < Quests().Items.size(); ++index) {
        const QuestInfo& quest = Quests().Items[index];
        if (quest.QuestCategoryType != selectedCategoryType) continue;
        auto& entry =
            GetWorld().Instantiate(templateQuestItem, rectTransformQuestItemListContent).Require<QuestEntry>();
        entry.Show(quest, [this, index] { OnClickButtonGetReward(index); });
    }
    RefreshTabs();
}

void QuestDialogManager::RefreshTabs() {
    for (const auto category : EnumValues<QuestCategoryType>()) {
        // The search covers every category, not just the open one, so that a badge can point to a
        // reward waiting under another tab.
        const bool hasReward = std::ranges::any_of(Quests().Items, [category](const QuestInfo& quest) {
            return quest.QuestCategoryType == category && quest.IsStatusCompleted();
        });
        const Button& tab = *buttonCategory[category];
        tab.Face().color = ChoiceColor(category == selectedCategoryType);
        Ref(tab.Object().FindChild("Badge"))->SetActive(hasReward);
    }
}

void QuestDialogManager::RefreshRemainingTime() {
    // Rebuilding the list is left to the ticks on which the quest manager reports a change. On the
    // others only the two times are rewritten, and the rows stay in place.
    if (Quests().RefreshQuestProgress()) RefreshQuestItemList();
    textDailyReminingTime->SetText(ZorviUtil::ConvertTimeSpanToHHMMSS(Quests().DailyQuestRemainingTime()));
    textWeeklyReminingTime->SetText(
        ZorviUtil::ConvertTimeSpanToDaysAndHHMMSS(Texts(), Quests().WeeklyQuestRemainingTime()));
}

void QuestDialogManager::OnClickButtonGetReward(size_t questIndex) {
    QuestInfo& quest = Quests().Items.at(questIndex);
    // The row's button is enabled only for completed quests, but the status is tested again here
    // because everything below pays out.
    if (!quest.IsStatusCompleted()) return;
    // The reward and the received mark both have to be in place before the save. A save between
    // them would store a paid quest that could be claimed again.
    const ItemPtr item = PayReward(quest);
    quest.ChangeStatusReceived();
    Game().Save(SavePoint::Town);

    playerInfoAreaManager->RefreshPlayerInfoArea();
    getRewardDialogManager->ShowDialog(item.get(), quest.RewardAmount);
    RefreshQuestItemList();
}

ItemPtr QuestDialogManager::PayReward(const QuestInfo& quest) {
    if (quest.RewardItemID == CO::ITEM_ID_GEM) {
        PlayerInfo().AddGem(quest.RewardAmount);
        return nullptr;
    }
    ItemPtr item = Game().ItemManagerMaster().NewItem(quest.RewardItemID);
    // The rare content goes in before the item is handed over, so the inventory and the reward
    // dialog both get the finished item. The returned pointer refers to the same item that was
    // added.
    item->InjectRareContent(quest.RewardItemRareContentCSV);
    item->IsConfirmed = false;
    PlayerCharacter().ItemManager.ListItem.Add(item);
    return item;
}

}  // namespace zorvi
