#pragma once

#include "model/difficulty.h"
#include "model/status/status_manager.h"

namespace zorvi {

/// An enemy's status: the numbers of its row, scaled in place. Exp() is what a kill gives.
class EnemyStatusManager final : public StatusManager {
public:
    /// `record` is the status cell of the enemy table.
    EnemyStatusManager(Random& random, const TableRow& record);

    std::shared_ptr<EnemyStatusManager> Clone() const { return std::make_shared<EnemyStatusManager>(*this); }

    void ReflectDifficulty(Difficulty difficulty);
    /// Each of these two scales only once.
    void ChangeArenaMode();
    void ChangeRareMonsterMode();

    bool IsPlayer() const override { return false; }

    bool IsArenaMode = false;
    bool IsRareMonsterMode = false;

private:
    void Scale(const EnemyScaling& scaling);

    int CalcMaxHP() const override { return maxHP; }
    int CalcMaxSP() const override { return maxSP; }
    int CalcATK() const override { return atk; }
    int CalcMATK() const override { return matk; }
    int CalcDEF() const override { return def; }
    int CalcMDEF() const override { return mdef; }
    int CalcHIT() const override;
    int CalcFLEE() const override;

    int maxHP = 0, maxSP = 0, atk = 0, matk = 0, def = 0, mdef = 0;
};

}  // namespace zorvi
