#pragma once

#include "model/dungeons/dungeon_info.h"

namespace zorvi {

enum class QuestContentType { DefeatEnemy, ChallengeDungeon, ReachDungeon };
enum class QuestDefeatType { None, Normal, Boss };
enum class QuestTargetDungeonType { None, All, Normal, Arena };
enum class QuestCategoryType { Beginner, Daily, Weekly };
enum class QuestStatusType { NotCompleted, Completed, Received };

/// One counted goal, with a character's progress towards it.
class QuestInfo {
public:
    /// Throws when the row's cells do not fit together.
    QuestInfo(const ModelContext& context, const TableRow& row, const std::string& firstDungeonName);

    bool IsStatusCompleted() const { return QuestStatusType == zorvi::QuestStatusType::Completed; }
    bool IsStatusReceived() const { return QuestStatusType == zorvi::QuestStatusType::Received; }
    /// "250 / 1,000"
    std::string ProgressText() const;

    void DefeatEnemy(bool isBoss);
    void ChallengeDungeon(DungeonType dungeonType);
    void ReachDungeon(int reachFloorNumber, DungeonType dungeonType);
    void IncCurrentValue();
    void CompleteIfFinished();
    void ChangeStatusReceived() { QuestStatusType = zorvi::QuestStatusType::Received; }

    /// Starts a daily or weekly quest over when its day or week has passed; never while the clock is unset.
    bool ResetProgressIfNecessary();
    void ResetProgress();

    std::string ID, Title;
    zorvi::QuestContentType QuestContentType;
    zorvi::QuestDefeatType QuestDefeatType;
    zorvi::QuestTargetDungeonType QuestTargetDungeonType;
    zorvi::QuestCategoryType QuestCategoryType;
    int FinishValue;
    int CurrentValue = 0;
    std::string RewardItemID, RewardItemRareContentCSV;
    int RewardAmount;
    zorvi::QuestStatusType QuestStatusType = zorvi::QuestStatusType::NotCompleted;
    DateTime LastUpdate;

private:
    void Validate() const;
    std::string GenerateTitle(const std::string& firstDungeonName) const;
    bool IsResetDue() const;

    const ModelContext* context;
};

}  // namespace zorvi
