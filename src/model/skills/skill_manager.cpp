/*
 * Keeps a character's skill list and the points spent on it. LoadFromFile fills the list in table
 * order, and SetManager gives each skill the links to the character it acts on. ChangeLevel,
 * Refund and LevelUpEvent keep the remaining points in step with the levels, where one level costs
 * one point. Saving covers only the points and levels, so the table must be loaded before Read.
 */
#include "model/skills/skill_manager.h"

#include "foundation/co.h"
#include "foundation/zorvi_util.h"
#include "model/lookup.h"

namespace zorvi {
namespace {

using ZorviUtil::GetPrefsKey;

constexpr char PREFS_KEY_REMAINING_SKILL_POINT[] = "P_K_CHR_R_SK_P";
constexpr char PREFS_KEY_SKILL_INFO_SKILL_LEVEL[] = "P_K_CHR_SKIL_LV";

}  // namespace

std::string SkillManager::GetSkillFilePath(JobType jobType) {
    return fmt::format("{}{}", CO::DIR_PATH_SKILL_LIST, EnumName(jobType));
}

void SkillManager::LoadFromFile(const ModelContext& context, const Table& table) {
    Items.clear();
    for (const TableRow& row : table) {
        SkillInfo skill(context, row);
        // Tested before the skill is added, otherwise it would find itself.
        if (GetSkillInfo(skill.ID)) throw std::runtime_error("Skill id " + skill.ID + " is dupulicate.");
        // A child must come directly after its parent, so each root starts a single chain.
        // ReCalcSkillLevel relies on that order.
        if (!skill.IsRootSkill() && (Items.empty() || Items.back().ID != skill.ParentSkillID))
            throw std::runtime_error("Skill id " + skill.ID + " parent not found list front");
        Items.push_back(std::move(skill));
    }
    // The freshly built skills have empty links, so the manager's present ones are handed out
    // again.
    SetManager(links);
}

void SkillManager::SetManager(const SkillLinks& newLinks) {
    links = newLinks;
    // Each skill has its own copy of the links, so changing the manager's alone would leave the
    // skills on the old character.
    for (SkillInfo& skill : Items) skill.links = links;
}

SkillManager SkillManager::Clone() const {
    // The copy shares this manager's links and acts on the same character until SetManager gives
    // it others.
    links.Validate();
    return *this;
}

void SkillManager::Assign(const SkillManager& other) {
    RemainingSkillPoint = other.RemainingSkillPoint;
    Items = other.Items;
    // The copied skills arrive with the other manager's links; without this step they would act on
    // the other character.
    SetManager(links);
}

SkillInfo* SkillManager::GetSkillInfo(std::string_view skillID) {
    return FindRecord(Items, &SkillInfo::ID, skillID);
}

const SkillInfo* SkillManager::GetSkillInfo(std::string_view skillID) const {
    return FindRecord(Items, &SkillInfo::ID, skillID);
}

const SkillInfo* SkillManager::GetSkillInfoFromSkillExecuteClassName(std::string_view className) const {
    return FindRecord(
        Items, [](const SkillInfo& skill) -> auto& { return skill.SkillExecuteBase->ClassName; }, className);
}

const SkillInfo& SkillManager::Require(std::string_view skillID) const {
    return Known(GetSkillInfo(skillID), "skill id", skillID);
}

int SkillManager::GetUsedSkillPoint() const {
    int used = 0;
    for (const SkillInfo& skill : Items) used += skill.Level;
    return used;
}

void SkillManager::LevelUpEvent(int currentLevel) {
    // Computed afresh from the level, so a repeated call does not add points twice. At 2 points
    // per level, level 5 with 3 points used leaves 8 - 3 = 5.
    RemainingSkillPoint = (currentLevel - 1) * CO::GET_SKILL_POINT_EVERY_LEVEL - GetUsedSkillPoint();
}

bool SkillManager::HasParentLevel(const SkillInfo& skill) const {
    // The root test comes first because a root has no parent to look up.
    return skill.IsRootSkill() || Require(skill.ParentSkillID).Level >= skill.NeedParentSkillLevel;
}

bool SkillManager::CanIncLevel(std::string_view skillID, int delta) const {
    const SkillInfo& skill = Require(skillID);
    return RemainingSkillPoint >= delta && skill.Level + delta <= skill.MaxLevel && HasParentLevel(skill);
}

bool SkillManager::CanDecLevel(std::string_view skillID, int delta, int decidedLevel) const {
    // The level may fall to decidedLevel but not below: from 5, taking 2 is allowed with a floor
    // of 3 and refused with a floor of 4.
    return Require(skillID).Level - delta >= decidedLevel;
}

bool SkillManager::ChangeLevel(std::string_view skillID, int delta, int decidedLevel) {
    // CanDecLevel expects a positive amount, hence the changed sign.
    if (delta < 0 && !CanDecLevel(skillID, -delta, decidedLevel)) return false;
    if (delta > 0 && !CanIncLevel(skillID, delta)) return false;
    if (!Known(GetSkillInfo(skillID), "skill id", skillID).IncLevel(delta)) return false;
    // Charged only after IncLevel has agreed, so a refusal costs nothing. A negative delta gives
    // points back.
    RemainingSkillPoint -= delta;
    return true;
}

void SkillManager::Refund(SkillInfo& skill) {
    // Takes the old level and clears it in one step: 4 points left and a level of 3 become 7 and
    // 0.
    RemainingSkillPoint += std::exchange(skill.Level, 0);
}

void SkillManager::ReCalcSkillLevel() {
    // Children follow their parents, so one pass empties a whole chain.
    for (SkillInfo& skill : Items)
        if (!HasParentLevel(skill)) Refund(skill);
}

void SkillManager::InitSkillPoint() {
    CancelExecutionPassiveSkill();
    for (SkillInfo& skill : Items) Refund(skill);
}

void SkillManager::Write(SaveWriter& out, int slot) const {
    out.Write(GetPrefsKey(PREFS_KEY_REMAINING_SKILL_POINT, slot), RemainingSkillPoint);
    // Rows are keyed by skill id, so levels do not depend on a skill's position in the table.
    for (const SkillInfo& skill : Items)
        out.Write(GetPrefsKey(PREFS_KEY_SKILL_INFO_SKILL_LEVEL, skill.ID, slot), skill.Level);
}

void SkillManager::Read(const SaveReader& in, int slot) {
    // A backup without the points is rejected, while a skill without a level row counts as not
    // learned.
    RemainingSkillPoint =
        in.NotNegative(in.Required(GetPrefsKey(PREFS_KEY_REMAINING_SKILL_POINT, slot), 0), "skill points");
    for (SkillInfo& skill : Items) {
        const int level = in.Optional(GetPrefsKey(PREFS_KEY_SKILL_INFO_SKILL_LEVEL, skill.ID, slot), 0);
        // A level above the table's maximum throws instead of being lowered to it.
        skill.Level = in.InRange(level, 0, skill.MaxLevel, "skill level");
    }
    // Read sets the levels directly, bypassing the execution in IncLevel, so passive skills are
    // started here once all levels are in place.
    ExecutePassiveSkill();
}

}  // namespace zorvi
