/*
 * Holds a set of quests, passes game events to them and saves their progress per slot.
 * LoadFromFile() has to run before Read(), since Read() only fills quests that are already in
 * Items. Events go through Advance(), which applies one rule to each quest and then settles its
 * status. Stored values are keyed by quest id and slot.
 */
#include "model/quests/quest_manager.h"

#include "foundation/zorvi_util.h"
#include "model/lookup.h"

namespace zorvi {
namespace {

using ZorviUtil::GetPrefsKey;

// These strings are part of the save format. Read() falls back to a default for an absent key, so
// a renamed one would silently lose the progress.
constexpr char PREFS_KEY_QUEST_INFO_CURRENT_VALUE[] = "P_K_CHR_QST_CVAL";
constexpr char PREFS_KEY_QUEST_INFO_STATUS_TYPE[] = "P_K_CHR_QST_STA";
constexpr char PREFS_KEY_QUEST_INFO_LAST_UPDATE[] = "P_K_CHR_QST_LDAT";

}  // namespace

void QuestManager::LoadFromFile(const Table& table, const std::string& firstDungeonName) {
    Items.clear();
    for (const TableRow& row : table) {
        QuestInfo quest(*context, row, firstDungeonName);
        // Two quests with one id would share their save keys and overwrite each other's progress.
        if (FindRecord(Items, &QuestInfo::ID, quest.ID))
            throw std::runtime_error("Quest id " + quest.ID + " is dupulicate.");
        Items.push_back(std::move(quest));
    }
}

void QuestManager::DefeatEnemy(bool isBoss) {
    Advance([&](QuestInfo& quest) { quest.DefeatEnemy(isBoss); });
}

void QuestManager::ChallengeDungeon(DungeonType dungeonType) {
    Advance([&](QuestInfo& quest) { quest.ChallengeDungeon(dungeonType); });
}

void QuestManager::ReachDungeon(int reachFloorNumber, DungeonType dungeonType) {
    Advance([&](QuestInfo& quest) { quest.ReachDungeon(reachFloorNumber, dungeonType); });
}

void QuestManager::Advance(const std::function<void(QuestInfo&)>& rule) {
    for (QuestInfo& quest : Items) {
        rule(quest);
        quest.CompleteIfFinished();
    }
}

bool QuestManager::RefreshQuestProgress() {
    bool isAnyReset = false;
    // With |= the reset still runs for the quests after the first hit; a short-circuiting || would
    // skip them.
    for (QuestInfo& quest : Items) isAnyReset |= quest.ResetProgressIfNecessary();
    return isAnyReset;
}

int QuestManager::CompletedQuestCount() {
    RefreshQuestProgress();
    return static_cast<int>(std::ranges::count_if(Items, &QuestInfo::IsStatusCompleted));
}

bool QuestManager::IsBeginnerQuestAllReceived() const {
    // Also true when there is no beginner quest at all.
    return std::ranges::all_of(Items, [](const QuestInfo& quest) {
        return quest.QuestCategoryType != QuestCategoryType::Beginner || quest.IsStatusReceived();
    });
}

TimeSpan QuestManager::DailyQuestRemainingTime() const {
    const DateTime now = context->clock.Now();
    return ZorviUtil::SetTimeToEndOfDay(now) - now;
}

TimeSpan QuestManager::WeeklyQuestRemainingTime() const {
    const DateTime now = context->clock.Now();
    // The same week range decides the weekly reset in QuestInfo::IsResetDue(), so countdown and
    // reset agree on the week.
    return ZorviUtil::GetWeekRange(now).finishDate - now;
}

void QuestManager::Write(SaveWriter& out, int slot) const {
    for (const QuestInfo& quest : Items) {
        out.Write(GetPrefsKey(PREFS_KEY_QUEST_INFO_CURRENT_VALUE, quest.ID, slot), quest.CurrentValue);
        // Stored as a number, so the order of the QuestStatusType enumerators has to stay:
        // Received is 2.
        out.Write(GetPrefsKey(PREFS_KEY_QUEST_INFO_STATUS_TYPE, quest.ID, slot),
                  static_cast<int>(quest.QuestStatusType));
        out.Write(GetPrefsKey(PREFS_KEY_QUEST_INFO_LAST_UPDATE, quest.ID, slot), quest.LastUpdate);
    }
}

void QuestManager::Read(const SaveReader& in, int slot) {
    constexpr int LAST_STATUS = static_cast<int>(QuestStatusType::Received);
    for (QuestInfo& quest : Items) {
        const auto key = [&](const char* base) { return GetPrefsKey(base, quest.ID, slot); };
        quest.CurrentValue = in.NotNegative(in.Optional(key(PREFS_KEY_QUEST_INFO_CURRENT_VALUE), 0), "quest progress");
        const int status = in.Optional(key(PREFS_KEY_QUEST_INFO_STATUS_TYPE), 0);
        quest.QuestStatusType = static_cast<QuestStatusType>(in.InRange(status, 0, LAST_STATUS, "quest status"));
        quest.LastUpdate = in.Optional(key(PREFS_KEY_QUEST_INFO_LAST_UPDATE), DateTime());
    }
}

}  // namespace zorvi
