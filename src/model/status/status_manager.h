#pragma once

#include <set>

#include "model/status/status_types.h"

namespace zorvi {

/// The status of one fighter and every formula of a fight. Hits still in flight share it with its owner.
class StatusManager : public std::enable_shared_from_this<StatusManager> {
public:
    virtual ~StatusManager() = default;

    std::function<void()> UpdateHPEvent, UpdateSPEvent, UpdateAtkEvent, UpdateAspdEvent;
    void ClearEvents() { UpdateHPEvent = UpdateSPEvent = UpdateAtkEvent = UpdateAspdEvent = nullptr; }

    int Level = 1;
    zorvi::ElementType ElementType = zorvi::ElementType::None;
    std::set<BadStatusType> BadStatus;
    bool IsBerserkerMode = false;

    // Stored values. Those behind a setter raise an event.

    int64_t Exp() const { return exp; }
    virtual void SetExp(int64_t value);

    int HP() const { return hp; }
    int SP() const { return sp; }
    /// Kept between 0 and the maximum with additions.
    void SetHP(int value);
    void SetSP(int value);

    int AGI() const { return agi; }
    int STR() const { return str; }
    int DEX() const { return dex; }
    int LUK() const { return luk; }
    int VIT = 1, INT = 1;
    void SetAGI(int value);
    void SetSTR(int value);
    void SetDEX(int value);
    void SetLUK(int value);

    /// Any of the six base values. Throws for another type.
    int BaseValue(EditableStatusType type) const;
    void SetBaseValue(EditableStatusType type, int value);

    /// What equipment and buffs add to a value, whatever bad statuses do to it. HP and SP have none.
    int Addition(StatusType type) const { return additions.at(static_cast<size_t>(type)); }
    void SetAddition(StatusType type, int value);
    /// Moves the addition by `amount`; for HP and SP, the current value.
    void Change(StatusType type, int amount);
    void AssignAdditionValue(const StatusManager& source);

    /// The additions as darkness, stun and gravity leave them.
    int AdditionHIT() const;
    int AdditionFLEE() const;

    // Derived values, without and with their additions.

    int MaxHP() const { return CalcMaxHP(); }
    int MaxSP() const { return CalcMaxSP(); }
    int ATK() const { return CalcATK(); }
    int MATK() const { return CalcMATK(); }
    int DEF() const { return CalcDEF(); }
    int MDEF() const { return CalcMDEF(); }
    int HIT() const { return CalcHIT(); }
    int FLEE() const { return CalcFLEE(); }
    int CRI() const;
    int ASPD() const;

    int MaxHPwithAddition() const { return MaxHP() + Addition(StatusType::MaxHP); }
    int MaxSPwithAddition() const { return MaxSP() + Addition(StatusType::MaxSP); }
    int ATKwithAddition() const { return ATK() + Addition(StatusType::Atk); }
    int MATKwithAddition() const { return MATK() + Addition(StatusType::Matk); }
    int DEFwithAddition() const { return DEF() + Addition(StatusType::Def); }
    int MDEFwithAddition() const { return MDEF() + Addition(StatusType::Mdef); }
    int AGIwithAddition() const { return agi + Addition(StatusType::Agi); }
    int STRwithAddition() const { return str + Addition(StatusType::Str); }
    int DEXwithAddition() const { return dex + Addition(StatusType::Dex); }
    int VITwithAddition() const { return VIT + Addition(StatusType::Vit); }
    int INTwithAddition() const { return INT + Addition(StatusType::Int); }
    int LUKwithAddition() const { return luk + Addition(StatusType::Luk); }
    int CRIwithAddition() const { return CRI() + Addition(StatusType::Cri); }
    int HITwithAddition() const { return HIT() + AdditionHIT(); }
    int FLEEwithAddition() const { return FLEE() + AdditionFLEE(); }
    int ASPDwithAddition() const;

    /// A value and its addition side by side, as the status screens show them: "    12  +  3".
    std::string WithAdditionString(StatusType type) const;

    /// Full HP and SP and no bad status.
    void FullRecovery();
    /// Clamps HP and SP again, after a maximum has changed.
    void AdjustStatusValue();
    /// What a potion of that strength heals this character.
    int AdjustHpRecoveryValue(int value) const;
    bool IsDangerousHP() const;
    /// The fraction, up to 0.9, by which DEX shortens cool-downs.
    float SkillDelayCutPercent() const;

    // The attacker's side of a fight.

    int GetPhysicalAttackDamage() const;
    int GetMagicalAttackDamage() const;
    int GetEnemyPhysicalAttackDamage() const;
    int GetEnemyMagicalAttackDamage() const;

    // The target's side.

    bool IsHitAttack(const StatusManager& attacker) const;
    bool IsCriticalDamage(const StatusManager& attacker) const;
    static float GetDamageFixRateForElementCompatibility(zorvi::ElementType attack, zorvi::ElementType target);
    /// Rolls hit and critical, then applies defence and element. A miss gives 0 and leaves `isCritical` alone.
    int CalcActualDamage(bool& isCritical, const StatusManager& attacker, zorvi::ElementType attackElementType,
                         int baseDamage, bool isPhysicalDamage) const;
    bool IsSuccessBadStatusAttack(const StatusManager& attacker, float baseSuccessPercent,
                                  float equipResistancePercent) const;
    /// In seconds.
    float GetBadStatusAttackDuration(const StatusManager& attacker, float baseDuration,
                                     float equipResistancePercent) const;

    virtual bool IsPlayer() const = 0;

protected:
    explicit StatusManager(Random& random) : random(&random) {}
    StatusManager(const StatusManager&) = default;

    virtual int CalcMaxHP() const = 0;
    virtual int CalcMaxSP() const = 0;
    virtual int CalcATK() const = 0;
    virtual int CalcMATK() const = 0;
    virtual int CalcDEF() const = 0;
    virtual int CalcMDEF() const = 0;
    virtual int CalcHIT() const = 0;
    virtual int CalcFLEE() const = 0;

    int64_t exp = 0;

private:
    int ValueWithoutAddition(StatusType type) const;
    int PhysicalDamageTaken(bool& isCritical, const StatusManager& attacker, int baseDamage) const;

    Random* random;
    int hp = 0, sp = 0;
    int agi = 1, str = 1, dex = 1, luk = 1;
    std::array<int, static_cast<size_t>(StatusType::Aspd) + 1> additions{};
};

}  // namespace zorvi
