/*
 * Builds one quest from a master table row and counts a character's progress towards it. The
 * constructor fills the fields, then derives the title and checks the row, so a finished object
 * has passed both. The event methods filter by the quest's types and step through
 * IncCurrentValue(), which first drops progress from an earlier day or week. Reaching the goal
 * does not change the status by itself; the caller has to follow up with CompleteIfFinished().
 */
#include "model/quests/quest_info.h"

#include "foundation/co.h"
#include "foundation/zorvi_util.h"

namespace zorvi {
namespace {

void Require(bool condition, const char* failure) {
    if (!condition) throw std::runtime_error(failure);
}

}  // namespace

QuestInfo::QuestInfo(const ModelContext& context, const TableRow& row, const std::string& firstDungeonName)
    : ID(row.Text(CO::CSV_INDEX_QUEST_ID)),
      QuestContentType(row.EnumAnyCase<zorvi::QuestContentType>(CO::CSV_INDEX_QUEST_CONTENT_TYPE)),
      QuestDefeatType(row.EnumAnyCase<zorvi::QuestDefeatType>(CO::CSV_INDEX_QUEST_DEFEAT_TYPE)),
      QuestTargetDungeonType(row.EnumAnyCase<zorvi::QuestTargetDungeonType>(CO::CSV_INDEX_QUEST_TARGET_DUNGEON_TYPE)),
      QuestCategoryType(row.EnumAnyCase<zorvi::QuestCategoryType>(CO::CSV_INDEX_QUEST_CATEGORY_TYPE)),
      FinishValue(row.Int(CO::CSV_INDEX_QUEST_TARGET_VALUE)),
      RewardItemID(row.Text(CO::CSV_INDEX_QUEST_REWARD_ITEM_ID)),
      RewardItemRareContentCSV(row.Text(CO::CSV_INDEX_QUEST_RARE_CONTENT_CSV)),
      RewardAmount(row.Int(CO::CSV_INDEX_QUEST_REWARD_AMOUNT)),
      context(&context) {
    Title = GenerateTitle(firstDungeonName);
    Validate();
}

void QuestInfo::Validate() const {
    // Zero is refused as well: CurrentValue starts at 0, so a goal of 0 would count as finished at
    // once.
    Require(FinishValue > 0, "FinishValue is under zero");
    Require(RewardAmount > 0, "RewardAmount is under zero");
    // DefeatEnemy() tests only QuestDefeatType, so this rule is what keeps kills from stepping
    // challenge and reach quests.
    Require(QuestContentType == QuestContentType::DefeatEnemy || QuestDefeatType == QuestDefeatType::None,
            "QuestDefeatType is only none");
}

std::string QuestInfo::GenerateTitle(const std::string& firstDungeonName) const {
    const TextManager& texts = context->texts;
    const auto title = [&](KEY key, std::string_view subject) {
        return texts.Format(key, {{CO::MSG_REPLACE_KEY_STRING, subject}, {CO::MSG_REPLACE_KEY_NUMBER, FinishValue}});
    };
    switch (QuestContentType) {
        case QuestContentType::DefeatEnemy:
            Require(QuestDefeatType != QuestDefeatType::None, "Invalid QuestDefeatType");
            return title(KEY::QUEST_TITLE_DEFEAT_ENEMY,
                         texts.Get(QuestDefeatType == QuestDefeatType::Boss ? KEY::QUEST_DEFEAT_TYPE_MONSTER_BOSS
                                                                            : KEY::QUEST_DEFEAT_TYPE_MONSTER_NORMAL));
        case QuestContentType::ChallengeDungeon:
            Require(QuestTargetDungeonType == QuestTargetDungeonType::Arena, "Invalid Quest Target Dungeon Type");
            return title(KEY::QUEST_TITLE_CHALLENGE_DUNGEON, texts.Get(KEY::CAPTION_ARENA));
        case QuestContentType::ReachDungeon:
            Require(QuestTargetDungeonType == QuestTargetDungeonType::Normal, "Invalid Quest Target Dungeon Type");
            return title(KEY::QUEST_TITLE_REACH_DUNGEON, firstDungeonName);
    }
    throw std::runtime_error("Invalid Quest content type");
}

std::string QuestInfo::ProgressText() const {
    return ZorviUtil::WithCommma(CurrentValue) + " / " + ZorviUtil::WithCommma(FinishValue);
}

void QuestInfo::DefeatEnemy(bool isBoss) {
    if (QuestDefeatType == (isBoss ? QuestDefeatType::Boss : QuestDefeatType::Normal)) IncCurrentValue();
}

void QuestInfo::ChallengeDungeon(DungeonType dungeonType) {
    if (QuestContentType == QuestContentType::ChallengeDungeon && dungeonType == DungeonType::Arena) IncCurrentValue();
}

void QuestInfo::ReachDungeon(int reachFloorNumber, DungeonType dungeonType) {
    if (QuestContentType != QuestContentType::ReachDungeon || dungeonType != DungeonType::Dungeon_001) return;
    // CurrentValue holds the highest floor counted so far, so only the floors beyond it are
    // stepped. With 3 counted, a goal of 10 and no reset due, floor 5 gives two steps and ends at
    // 5; floor 2 gives -1 and the loop does not run.
    for (int steps = reachFloorNumber - CurrentValue; steps > 0; --steps) IncCurrentValue();
}

void QuestInfo::IncCurrentValue() {
    // Before the goal check, or a daily quest finished yesterday would return there and miss
    // today's first step.
    ResetProgressIfNecessary();
    if (CurrentValue >= FinishValue) return;
    ++CurrentValue;
    // Stamped with the zero date, the day's progress would look stale once the real time arrives.
    if (context->clock.IsSet()) LastUpdate = context->clock.Now();
}

void QuestInfo::CompleteIfFinished() {
    // A received quest still has its count at the goal; without the status test its reward would
    // be waiting again.
    if (CurrentValue >= FinishValue && QuestStatusType == QuestStatusType::NotCompleted)
        QuestStatusType = QuestStatusType::Completed;
}

bool QuestInfo::IsResetDue() const {
    if (!context->clock.IsSet()) return false;
    const DateTime now = context->clock.Now();
    switch (QuestCategoryType) {
        case QuestCategoryType::Beginner: return false;
        // Dates are compared for difference, not for elapsed hours: progress from 23:59 is stale
        // at 00:01, and a clock moved back a day triggers the reset too.
        case QuestCategoryType::Daily: return LastUpdate.Date() != now.Date();
        case QuestCategoryType::Weekly:
            return ZorviUtil::GetWeekRange(LastUpdate).startDate != ZorviUtil::GetWeekRange(now).startDate;
    }
    throw std::runtime_error("Invalid Quest Category type");
}

bool QuestInfo::ResetProgressIfNecessary() {
    if (!IsResetDue()) return false;
    ResetProgress();
    return true;
}

void QuestInfo::ResetProgress() {
    CurrentValue = 0;
    QuestStatusType = QuestStatusType::NotCompleted;
    // The new stamp lies in the current period, so nothing is due again until the day or week
    // changes.
    LastUpdate = context->clock.Now();
}

}  // namespace zorvi
