/*
 * Fills one row of the quest list with a quest's goal, progress and reward. Show copies the values
 * into the widgets and keeps no link to the quest, so a later change becomes visible only through
 * a new row. ShowReward deals with the part that depends on whether the reward is still to be
 * claimed.
 */
#include "ui/dialogs/quests/quest_entry.h"

#include "engine/scene/fields.h"
#include "foundation/co.h"
#include "foundation/util/formatting.h"
#include "ui/common/choice_colors.h"

namespace zorvi {
namespace {

// Only defeat quests look at the defeat type. Any other content type falls through to the dungeon
// type and gets the arena or the dungeon picture.
const char* GoalPicture(const QuestInfo& quest) {
    if (quest.QuestContentType == QuestContentType::DefeatEnemy)
        return quest.QuestDefeatType == QuestDefeatType::Boss ? "Images/Icons/skull" : "Images/Icons/attack";
    return quest.QuestTargetDungeonType == QuestTargetDungeonType::Arena ? "Images/Icons/arena"
                                                                         : "Images/Icons/dungeon";
}

}  // namespace

void QuestEntry::Describe(Fields& fields) {
    FIELDS(fields, finishedColor);
    BIND(fields, imageGoal, textContent, sliderProgress, textMeterContent, imageClaimable, completed);
    BIND(fields, buttonGetReward, textTitle, cost, textCost, imageTreasureBox, imageCover);
}

// Expects a freshly created row. The finished colour is not set back for an unfinished quest, and
// the claim handler is added to those already there.
void QuestEntry::Show(const QuestInfo& quest, std::function<void()> claim) {
    Object().SetName("Quest_" + quest.ID);
    imageGoal->SetSprite(GoalPicture(quest));
    textContent->SetText(quest.Title);
    textMeterContent->SetText(quest.ProgressText());
    sliderProgress->SetRange(0, static_cast<float>(quest.FinishValue));
    sliderProgress->SetValue(static_cast<float>(quest.CurrentValue));
    if (quest.QuestStatusType != QuestStatusType::NotCompleted) sliderProgress->fill->color = finishedColor;
    imageClaimable->SetActive(quest.IsStatusCompleted());
    completed->SetActive(quest.IsStatusReceived());
    ShowReward(quest);
    buttonGetReward->onClick.Add(std::move(claim));
}

// An unfinished quest shows its reward under the cover with the button off. A completed one loses
// the cover and can be claimed, and a received one shows textTitle in place of the gems or the
// chest.
void QuestEntry::ShowReward(const QuestInfo& quest) {
    const bool isGems = quest.RewardItemID == CO::ITEM_ID_GEM;
    textTitle->SetActive(quest.IsStatusReceived());
    cost->SetActive(!quest.IsStatusReceived() && isGems);
    textCost->SetText(ZorviUtil::MultiplyMarkWithCommma(quest.RewardAmount));
    imageTreasureBox->SetActive(!quest.IsStatusReceived() && !isGems);
    imageCover->SetActive(quest.QuestStatusType == QuestStatusType::NotCompleted);
    buttonGetReward->interactable = quest.IsStatusCompleted();
    buttonGetReward->Face().color = ChoiceColor(quest.IsStatusCompleted());
}

}  // namespace zorvi
