/*
 * Decides how the hero drinks, casts, strikes and keeps its distance, and carries it out as taps
 * on the HUD and tilts of the stick. Recovery and fighting share one routine that walks the skill
 * shortcuts and taps the first skill that suits a given test. Thumbs refuses a tap too soon after
 * the last, so each decision is simply made again in later frames until its tap gets through.
 */
#include "support/playtest/bot/tactics.h"

#include "engine/physics/collider.h"
#include "support/playtest/bot/appraisal.h"

namespace playtest {
namespace {

// Shares of the maximum.
constexpr float DRINK_HP_BELOW = 0.4f, HEAL_BELOW = 0.6f, DRINK_SP_BELOW = 0.1f;

// From the hero to the edge of its target.
constexpr float BLADE_REACH = 1.7f, BURST_REACH = 2.6f, SPELL_REACH = 7, BOW_REACH = 9;
// Measured to the middle of the chest. It exceeds the 1.9 at which the navigator's way may end, so
// the hero can strike from there.
constexpr float CHEST_REACH = 2.2f;

float Share(int value, int maximum) {
    return static_cast<float>(value) / static_cast<float>(maximum);
}

bool IsHeal(const SkillInfo& skill) {
    return skill.SkillExecuteBase->ClassName == "SkillHeal";
}

// Goes by the start of the class name. Ice skills count as Water, and unknown names have no
// element.
ElementType ElementOf(const SkillInfo& skill) {
    const std::string& name = skill.SkillExecuteBase->ClassName;
    if (name.starts_with("SkillFire")) return ElementType::Fire;
    if (name.starts_with("SkillEarth")) return ElementType::Earth;
    return name.starts_with("SkillIce") ? ElementType::Water : ElementType::None;
}

}  // namespace

// Below 40% health it tries a potion and then a heal, but a potion tapped in this frame uses up
// the tap, so the heal has to wait. Health comes before SP for the same reason.
void Tactics::Recover() {
    if (!sight.hero.CanAct()) return;
    const StatusManager& status = sight.hero.StatusManager();
    const float health = Share(status.HP(), status.MaxHPwithAddition());
    if (health < DRINK_HP_BELOW) Drink(StatusType::HP);
    if (health < HEAL_BELOW) Cast(IsHeal);
    if (Share(status.SP(), status.MaxSPwithAddition()) < DRINK_SP_BELOW) Drink(StatusType::SP);
}

void Tactics::Fight(const ZorviCharacter& enemy) {
    // Distance to the edge of the enemy's body, so that a large enemy is not approached to its
    // centre.
    const float gap = sight.DistanceTo(enemy.Object()) - enemy.Object().Require<CapsuleCollider>().radius;
    // The stick is set even while the hero cannot act, so that it does not keep an old direction.
    thumbs.Steer(gap > FightingDistance() ? sight.WayTo(enemy.Object()) : Vec3(0));
    if (!sight.hero.CanAct()) return;
    if (Cast([&](const SkillInfo& skill) { return IsWorthCasting(skill, enemy, gap); })) return;
    if (gap <= WeaponReach()) Strike();
}

void Tactics::Open(const GameObject& chest) {
    if (sight.DistanceTo(chest) < CHEST_REACH) Strike();
}

// Tries each item slot, yet drinks once at most: after an accepted tap Thumbs refuses the others
// in the same frame. Only accepted taps are counted.
void Tactics::Drink(StatusType what) {
    for (int slot = 0; slot < ShortcutManager::ITEM_SHORTCUT_COUNT; ++slot) {
        const ItemPtr item = sight.slot.ShortcutManager.GetShortcutItem(slot);
        if (item && Restores(*item, what) > 0 && thumbs.Tap(sight.buttons.buttonItemShortcutArray[slot]->GetButton()))
            ++drinks;
    }
}

// The order of the slots is the priority. True means that a tap was made; a suitable skill whose
// tap is refused does not end the search.
bool Tactics::Cast(const std::function<bool(const SkillInfo&)>& suits) {
    for (int slot = 0; slot < ShortcutManager::SKILL_SHORTCUT_COUNT; ++slot) {
        const SkillInfo* skill = SkillAt(slot);
        if (skill && suits(*skill) && thumbs.Tap(sight.buttons.buttonSkillShortcutArray[slot]->GetButton()))
            return true;
    }
    return false;
}

bool Tactics::IsWorthCasting(const SkillInfo& skill, const ZorviCharacter& enemy, float gap) const {
    // Skills with a time limit are cast when no running buff comes from them, whatever the
    // distance or element.
    if (skill.SkillExecuteBase->HasTimeLimit())
        return std::ranges::count(sight.slot.BuffManager.Items, skill.SkillExecuteBase->ClassName,
                                  &BuffInfo::SourceID) == 0;
    // Recover decides on heals by health, so they are not spent here as attacks.
    if (IsHeal(skill) || !sight.hero.HandleWeapon().HasAimTarget()) return false;
    if (StatusManager::GetDamageFixRateForElementCompatibility(ElementOf(skill), enemy.StatusManager().ElementType) <
        0.7f)
        return false;
    return gap <= (skill.SkillCategoryType == SkillCategoryType::Melee ? BURST_REACH : SPELL_REACH);
}

// Also checks the gear: a shield skill needs a real shield, any other a weapon type from its list.
const SkillInfo* Tactics::SkillAt(int slot) const {
    if (!sight.buttons.buttonSkillShortcutArray[slot]->IsRunning()) return nullptr;
    const SkillInfo* skill = sight.slot.SkillManager.GetSkillInfo(sight.slot.ShortcutManager.GetShortcutSkillID(slot));
    const EquipManager& worn = sight.slot.EquipManager;
    const bool suitsGear = skill->IsShieldSkill ? !worn.Shield->IsPlaceholder()
                                                : skill->TargetWeaponType.contains(worn.EquippedWeaponType());
    return suitsGear && skill->UseSP <= sight.hero.StatusManager().SP() ? skill : nullptr;
}

float Tactics::WeaponReach() const {
    return sight.slot.EquipManager.EquippedWeaponType() == ItemWeaponType::Bow ? BOW_REACH : BLADE_REACH;
}

// A caster keeps away for as long as it has a spell to throw.
float Tactics::FightingDistance() const {
    const StatusManager& status = sight.hero.StatusManager();
    // INT must exceed both STR and DEX; on a tie the hero fights at its weapon's distance.
    if (status.INT > std::max(status.STR(), status.DEX()))
        for (int slot = 0; slot < ShortcutManager::SKILL_SHORTCUT_COUNT; ++slot)
            if (const SkillInfo* skill = SkillAt(slot);
                skill && skill->SkillCategoryType == SkillCategoryType::Projectile)
                return SPELL_REACH - 2;
    // Stops a little inside the reach: 1.445 of 1.7 for a blade, 7.65 of 9 for a bow.
    return WeaponReach() * 0.85f;
}

void Tactics::Strike() {
    thumbs.Tap(sight.buttons.buttonAttack->GetButton());
}

}  // namespace playtest
