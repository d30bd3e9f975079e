#pragma once

#include "model/quests/quest_info.h"
#include "model/saves/save_data.h"

namespace zorvi {

/// The quests of one character, or the quest master.
class QuestManager final : public SaveData {
public:
    explicit QuestManager(const ModelContext& context) : context(&context) {}

    void LoadFromFile(const Table& table, const std::string& firstDungeonName);

    // Each event steps the quests that count it, then completes every quest that has reached its goal.

    void DefeatEnemy(bool isBoss);
    void ChallengeDungeon(DungeonType dungeonType);
    void ReachDungeon(int reachFloorNumber, DungeonType dungeonType);

    /// Applies the daily and weekly resets that are due. True when there was one.
    bool RefreshQuestProgress();
    /// Quests whose reward is waiting, after the resets.
    int CompletedQuestCount();
    bool IsBeginnerQuestAllReceived() const;
    TimeSpan DailyQuestRemainingTime() const;
    TimeSpan WeeklyQuestRemainingTime() const;

    void Write(SaveWriter& out, int slot) const override;
    void Read(const SaveReader& in, int slot) override;

    std::vector<QuestInfo> Items;

private:
    void Advance(const std::function<void(QuestInfo&)>& rule);

    const ModelContext* context;
};

}  // namespace zorvi
