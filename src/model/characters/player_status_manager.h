#pragma once

#include "model/skills/skill_manager.h"
#include "model/status/growth_tables.h"

namespace zorvi {

/// A player character's status: levels from experience, status points, and the values derived from both.
class PlayerStatusManager final : public StatusManager, public SaveData {
public:
    /// At level 1, with that level's points unspent.
    PlayerStatusManager(Random& random, const GrowthTables& growth, const PlayerCharacterBaseInfo& baseInfo);

    /// ATK depends on the weapon held, natural recovery on the skills learned. Null for none.
    void SetManager(const WeaponHolder* newEquipment, const SkillManager* newSkills);
    void SetBaseInfo(const PlayerCharacterBaseInfo& newBaseInfo) { baseInfo = &newBaseInfo; }

    /// A working copy, with the same links and the same handlers.
    std::shared_ptr<PlayerStatusManager> Clone() const { return std::make_shared<PlayerStatusManager>(*this); }

    /// Capped at the start of the last level. The level follows only through IncLevel.
    void SetExp(int64_t value) override;
    void IncExp(int64_t value) { SetExp(exp + value); }
    bool IsLevelUP() const;
    /// Gains one level, if the experience is there.
    void IncLevel();
    int64_t NeedExpValueForNextLevel() const { return growth->levels.GetNeedExpValueForNextLevel(Level); }
    /// Costs a twentieth of the level's span, but never the level.
    void GiveDeathPenalty();

    /// Sets the six values back to 1 and refunds every point.
    void InitStatusPoint();
    bool IsInitialValue() const;
    int NeedStatusPointForNextValue(int currentStatusValue) const;
    /// What a step up (negative) or down (positive) from that value does to the unspent points.
    int GetChangeRemainingStatusPoint(int targetStatusValue, int changeStatusValue) const;
    /// Raises or lowers a value step by step. The caller checks the points and the cap.
    void IncStatusPoint(EditableStatusType type, int incValue);

    int GetNatureRecoveryHPValue() const;
    int GetNatureRecoverySPValue() const;
    void NatureRecoveryHP() { SetHP(HP() + GetNatureRecoveryHPValue()); }
    void NatureRecoverySP() { SetSP(SP() + GetNatureRecoverySPValue()); }

    std::string LevelString() const { return std::to_string(Level); }
    /// "950 / 1,200"
    std::string HPString() const;
    std::string SPString() const;
    std::string EXPString() const;
    /// The experience bar counts in ten thousands. Its span is 0 at the last level.
    float GetSliderMaxValueEXP() const;
    float GetSliderValueEXP() const;

    bool IsPlayer() const override { return true; }

    void Write(SaveWriter& out, int slot) const override;
    /// Equipment and buffs have to be applied first, or HP and SP are clamped too low.
    void Read(const SaveReader& in, int slot) override;

    /// With the new level, once for each level gained.
    std::function<void(int)> LevelUpEvent;
    int RemainingStatusPoint = 0;

private:
    int64_t ExpWithinLevel() const { return growth->levels.GetExpValueEarnedAtTheCurrentLevel(Level, exp); }
    int AttackPower(int mainBase, int main, int second) const;

    int CalcMaxHP() const override;
    int CalcMaxSP() const override;
    int CalcATK() const override;
    int CalcMATK() const override;
    int CalcDEF() const override;
    int CalcMDEF() const override;
    int CalcHIT() const override;
    int CalcFLEE() const override;

    const GrowthTables* growth;
    const PlayerCharacterBaseInfo* baseInfo;
    const WeaponHolder* equipment = nullptr;
    const SkillManager* skills = nullptr;
};

}  // namespace zorvi
