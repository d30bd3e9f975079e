/*
 * Keeps a fighter's stored values and additions, and derives the rest from them at each call, so
 * no derived value can go stale. Writes to HP, SP and four of the base values pass through setters
 * that store first and then raise an event, which lets a listener read the new state. The subclass
 * supplies the maxima, attack, defence, hit and flee through the Calc functions. Current HP and SP
 * do not follow a changed maximum by themselves; AdjustStatusValue has to be called for that.
 */
#include "model/status/status_manager.h"

#include "foundation/co.h"
#include "foundation/zorvi_util.h"
#include "model/event.h"
#include "model/rounding.h"

namespace zorvi {
namespace {

int ClampToMaximum(int value, int maximum) {
    // std::clamp must not get an upper bound below the lower one. With a maximum of 0 or less only
    // the lower bound holds: 50 stays 50, whereas a maximum of 30 cuts it to 30.
    return maximum > 0 ? std::clamp(value, 0, maximum) : std::max(value, 0);
}

/// A bad status takes a share of the value, and turns the addition against its owner too.
int Penalty(int value, float rate, int addition) {
    // A value of 45 at a rate of 0.5 with an addition of -10 gives -23 - 10 = -33; +10 gives the
    // same.
    return -CeilToInt(value * rate) - std::abs(addition);
}

}  // namespace

void StatusManager::SetExp(int64_t value) {
    exp = std::max<int64_t>(0, value);
}

void StatusManager::SetHP(int value) {
    hp = ClampToMaximum(value, MaxHPwithAddition());
    // Raised even when the clamped value equals the old one.
    Raise(UpdateHPEvent);
}

void StatusManager::SetSP(int value) {
    sp = ClampToMaximum(value, MaxSPwithAddition());
    Raise(UpdateSPEvent);
}

void StatusManager::SetAGI(int value) {
    agi = value;
    Raise(UpdateAspdEvent);
}

void StatusManager::SetSTR(int value) {
    str = value;
    Raise(UpdateAtkEvent);
}

void StatusManager::SetDEX(int value) {
    dex = value;
    Raise(UpdateAtkEvent);
    // DEX also feeds ASPD(), hence the second event.
    Raise(UpdateAspdEvent);
}

void StatusManager::SetLUK(int value) {
    luk = value;
    Raise(UpdateAtkEvent);
}

int StatusManager::BaseValue(EditableStatusType type) const {
    switch (type) {
        case EditableStatusType::Agi: return agi;
        case EditableStatusType::Str: return str;
        case EditableStatusType::Dex: return dex;
        case EditableStatusType::Vit: return VIT;
        case EditableStatusType::Int: return INT;
        case EditableStatusType::Luk: return luk;
    }
    throw std::runtime_error("Invalid status type");
}

void StatusManager::SetBaseValue(EditableStatusType type, int value) {
    switch (type) {
        case EditableStatusType::Agi: return SetAGI(value);
        case EditableStatusType::Str: return SetSTR(value);
        case EditableStatusType::Dex: return SetDEX(value);
        // VIT and INT are plain fields, so changing them raises nothing.
        case EditableStatusType::Vit: VIT = value; return;
        case EditableStatusType::Int: INT = value; return;
        case EditableStatusType::Luk: return SetLUK(value);
    }
    throw std::runtime_error("Invalid status type");
}

void StatusManager::SetAddition(StatusType type, int value) {
    using enum StatusType;
    // The array ends at Aspd, so a status type placed after it in the enum would throw here.
    additions.at(static_cast<size_t>(type)) = value;
    if (type == Atk || type == Str || type == Dex || type == Luk) Raise(UpdateAtkEvent);
    if (type == Agi || type == Dex || type == Aspd) Raise(UpdateAspdEvent);
}

void StatusManager::Change(StatusType type, int amount) {
    // HP and SP are clamped, so opposite amounts need not cancel: 90 of 100 HP, +50 and then -50,
    // ends at 50. Additions have no limits and do cancel.
    if (type == StatusType::HP) return SetHP(hp + amount);
    if (type == StatusType::SP) return SetSP(sp + amount);
    SetAddition(type, Addition(type) + amount);
}

void StatusManager::AssignAdditionValue(const StatusManager& source) {
    // Replaces the additions rather than summing them, and leaves current HP and SP unclamped.
    for (const StatusType type : EnumValues<StatusType>()) SetAddition(type, source.Addition(type));
}

int StatusManager::AdditionHIT() const {
    const int raw = Addition(StatusType::Hit);
    return BadStatus.contains(BadStatusType::Darkness) ? Penalty(HIT(), CO::DOWN_STATUS_RATE_OF_DARKNESS, raw) : raw;
}

int StatusManager::AdditionFLEE() const {
    const int raw = Addition(StatusType::Flee);
    // Stun outranks the other two: the addition cancels FLEE() exactly, so the total is 0.
    if (BadStatus.contains(BadStatusType::Stun)) return -FLEE();
    const bool isDark = BadStatus.contains(BadStatusType::Darkness);
    const bool isJailed = BadStatus.contains(BadStatusType::GravityJail);
    // Without this exit the minimum below would be 0 and the ordinary addition would be lost.
    if (!isDark && !isJailed) return raw;
    // The heavier of the two counts; one that is not active counts as no change.
    return std::min(isDark ? Penalty(FLEE(), CO::DOWN_STATUS_RATE_OF_DARKNESS, raw) : 0,
                    isJailed ? Penalty(FLEE(), CO::DOWN_STATUS_RATE_OF_GRAVITY_JAIL, raw) : 0);
}

int StatusManager::CRI() const {
    return RoundToInt(LUKwithAddition() / 3.0f + 1.0f);
}

int StatusManager::ASPD() const {
    // Mastery counts base AGI only. Base 60 gives 216 / 60 = 3.6, rounded up to 4; with a total
    // AGI of 70 and DEX of 20 the speed is 100 + 4 + 35 + 5 = 144 before the cap.
    const float mastery = std::ceil(Cube(agi / 10.0f) / 60.0f);
    return std::min(CO::MAX_ASPD, 100 + RoundToInt(mastery + AGIwithAddition() * 0.5f + DEXwithAddition() * 0.25f));
}

int StatusManager::ASPDwithAddition() const {
    // ASPD() is already capped, so an addition of -5 always lands 5 below the cap, however far the
    // uncapped speed exceeds it.
    return std::min(CO::MAX_ASPD, ASPD() + Addition(StatusType::Aspd));
}

int StatusManager::ValueWithoutAddition(StatusType type) const {
    switch (type) {
        case StatusType::Agi: return agi;
        case StatusType::Str: return str;
        case StatusType::Dex: return dex;
        case StatusType::Vit: return VIT;
        case StatusType::Int: return INT;
        case StatusType::Luk: return luk;
        case StatusType::MaxHP: return MaxHP();
        case StatusType::MaxSP: return MaxSP();
        case StatusType::HP: return hp;
        case StatusType::SP: return sp;
        case StatusType::Atk: return ATK();
        case StatusType::Matk: return MATK();
        case StatusType::Def: return DEF();
        case StatusType::Mdef: return MDEF();
        case StatusType::Cri: return CRI();
        case StatusType::Hit: return HIT();
        case StatusType::Flee: return FLEE();
        case StatusType::Aspd: return ASPD();
    }
    throw std::runtime_error("Invalid status type");
}

std::string StatusManager::WithAdditionString(StatusType type) const {
    int addition = Addition(type);
    // Hit and flee show the addition after bad statuses, the same one that a fight uses.
    if (type == StatusType::Hit) addition = AdditionHIT();
    if (type == StatusType::Flee) addition = AdditionFLEE();
    return ZorviUtil::WithLeftSpace(ValueWithoutAddition(type), CO::PARAMETER_DIGIT) +
           ZorviUtil::ConvertStatusAdditionValueString(addition);
}

void StatusManager::FullRecovery() {
    // Uses the subclass's maxima, so a constructor may call this only once those are set. The HP
    // and SP events fire while the bad statuses are still present.
    SetHP(MaxHPwithAddition());
    SetSP(MaxSPwithAddition());
    BadStatus.clear();
}

void StatusManager::AdjustStatusValue() {
    // Setting the value to itself runs the clamp again. It only lowers: HP cut from 120 to 100
    // stays at 100 when the maximum rises again.
    SetHP(hp);
    SetSP(sp);
}

int StatusManager::AdjustHpRecoveryValue(int value) const {
    // A VIT of 25 turns a potion of 50 into 62.5, rounded up to 63.
    return CeilToInt((VITwithAddition() + 100) / 100.0f * value);
}

bool StatusManager::IsDangerousHP() const {
    // The comparison is strict: with a threshold of 25 percent and a maximum of 200, 49 HP is
    // dangerous and 50 is not.
    return MaxHPwithAddition() * (CO::THRESHOLD_PERCENT_OF_DANGER_HP / 100.0f) > hp;
}

float StatusManager::SkillDelayCutPercent() const {
    // The first term counts additions, the second only base DEX, in steps of 15. Base 30 and total
    // 50 give 0.2 + 8 / 4000 = 0.202.
    return std::min(CO::MAX_SKILL_DELAYCUT_PERCENT,
                    DEXwithAddition() / 250.0f + Cube(std::ceil(dex / 15.0f)) / 4000.0f);
}

}  // namespace zorvi
