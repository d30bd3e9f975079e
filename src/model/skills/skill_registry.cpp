/*
 * Maps each skill class name to one ready-made executor. The whole map is built on the first
 * lookup and stays unchanged afterwards, so skills that name the same class share a single const
 * object. Whatever differs between casts, such as level and links, therefore has to arrive with
 * the call and cannot be kept in the executor. The names are keys that the skill table refers to,
 * so their spelling, odd or not, has to agree with the table.
 */
#include "model/skills/skill_registry.h"

#include "engine/core/string_map.h"
#include "foundation/co.h"
#include "model/skills/attack_skills.h"
#include "model/skills/support_skills.h"

namespace zorvi {
namespace {

using enum AttackSkillRule::Kind;
using enum AttackSkillRule::Delivery;

class SkillRegistry {
public:
    SkillRegistry() {
        AddPassiveSkills();
        AddSupportSkills();
        AddAttackSkills();
        AddGroundSkills();
    }

    StringMap<std::shared_ptr<const SkillExecuteBase>> executors;

private:
    // The masteries differ only in the weapon they ask for. The two recovery entries use the plain
    // buff class because their bonus comes from SkillManager, which reads the level of the learned
    // skill by category.
    void AddPassiveSkills() {
        Add("SkillDoNothing", SkillDoNothing());
        Add("SkillMasterDagger", SkillMasterBase(ItemWeaponType::Dagger));
        Add("SkillMasterSword", SkillMasterBase(ItemWeaponType::Sword));
        Add("SkillMasterTowHandSword", SkillMasterBase(ItemWeaponType::TowHandSword));
        Add("SkillMasterAxe", SkillMasterBase(ItemWeaponType::Axe));
        Add("SkillMasterBow", SkillMasterBase(ItemWeaponType::Bow));
        Add("SkillMasterStaff", SkillMasterBase(ItemWeaponType::Staff));
        Add("SkillIncRecoveryHP", SkillBuffBase());
        Add("SkillIncRecoverySP", SkillBuffBase());
    }

    void AddSupportSkills() {
        Add("SkillHeal", SkillHeal());
        // The numbers are points per level and then an optional flat bonus. At level 4 this one
        // raises Int and Dex by 4 each, and SkillFortuneBreath raises Cri by 12.
        Add("SkillAngelBreath", SkillBreathBase({StatusType::Int, StatusType::Dex}, 1));
        Add("SkillFortuneBreath", SkillBreathBase({StatusType::Cri}, 3));
        Add("SkillHittingBreath", SkillBreathBase({StatusType::Hit}, 3));
        // Level 4 gives 1 x 4 + 2 = 6 Agi. BuffInfoManager recognises the move speed buff by this
        // exact name, so renaming it here alone would make HasMoveSpeedBuff return false.
        Add("SkillQuickBreath", SkillBreathBase({StatusType::Agi}, 1, 2));
        Add("SkillDodgeBreath", SkillBreathBase({StatusType::Flee}, 3));
        Add("SkillMagicGuard", SkillBreathBase({StatusType::Mdef}, 5));
        Add("SkillBerserk", SkillBerserk());
    }

    // Each rule gives the kind of damage, the way it is delivered and the damage rate. Skills that
    // come in several elements go through AddFamily, and the single ones below are added by their
    // full name.
    void AddAttackSkills() {
        AddFamily("SkillPillarBase", "Pillar", {Magical, HitVolume, CO::PILLAR_SKILL_DAMAGE_RATE});
        AddFamily("SkillSphereBase", "Sphere", {Magical, HitVolume, CO::SPHERE_SKILL_DAMAGE_RATE});
        AddFamily("SkillShotBase", "Shot", {Magical, Projectiles, CO::SHOT_SKILL_DAMAGE_RATE});
        AddFamily("SkillBallBase", "Ball", {Magical, Projectiles, CO::BALL_SKILL_DAMAGE_RATE});
        AddFamily("SkillStormBase", "Storm", {Magical, Projectiles, CO::STORM_SKILL_DAMAGE_RATE});
        AddFamily("SkillWallBase", "Wall", {Magical, Projectiles, CO::WALL_SKILL_DAMAGE_RATE});
        AddFamily("SkillElementArrowBase", "Arrow", {Physical, Projectiles, CO::ELEMENT_ARROW_SKILL_DAMAGE_RATE});
        AddFamily("SkillWaveBase", "Wave", {Physical, Projectiles, CO::WAVE_SKILL_DAMAGE_RATE});

        Add("SkillPowerArrowBase", SkillAttackBase({Physical, Projectiles, 0.0f}));
        Add("SkillForceArrow", SkillAttackBase({Physical, Projectiles, CO::FORCE_ARROW_SKILL_DAMAGE_RATE}));
        Add("SkillCannonArrow", SkillAttackBase({Physical, Projectiles, CO::CANNON_ARROW_SKILL_DAMAGE_RATE}));
        Add("SkillBurstArrow", SkillAttackBase({Physical, Projectiles, CO::BURST_ARROW_SKILL_DAMAGE_RATE}));
        Add("SkillShieldBoomerang", SkillAttackBase({Physical, Projectiles, CO::SHIELD_BOOMERANG_SKILL_DAMAGE_RATE}));
        Add("SkillSunshineForce", SkillAttackBase({Physical, HitVolume, CO::SUNSHINE_FORCE_SKILL_DAMAGE_RATE}));
        Add("SkillShiningBlast", SkillAttackBase({Physical, HitVolume, CO::SHINING_BLAST_SKILL_DAMAGE_RATE}));

        // The only rule here with a bad status as its fourth value; the other attack skills leave
        // that field at its default.
        const BadStatusEffectInfo stun{BadStatusType::Stun, CO::SHIELD_BASH_SKILL_STUN_PERCENT,
                                       CO::SHIELD_BASH_SKILL_STUN_SEC};
        Add("SkillShieldBash", SkillAttackBase({Physical, HitVolume, CO::SHIELD_BASH_SKILL_DAMAGE_RATE, stun}));
    }

    void AddGroundSkills() {
        using Ground = GroundSettingTimeLimitedSkillBase;
        // Fields that are not named keep their defaults. Here the placement time is one fixed
        // value and the execution time is given by skill level, whereas SkillGravityJail gives its
        // placement time by level.
        Add("SkillEarthBind",
            Ground({.PlacementSec = CO::EARTH_BIND_SKILL_PLACEMENT_SEC,
                    .ExecutionSecBySkillLevel = CO::EARTH_BIND_SKILL_EXECUTION_SEC_ADDITION_SEC_BY_LEVEL,
                    .IsTrapType = true}));
        Add("SkillGravityJail",
            Ground({.PlacementSecBySkillLevel = CO::GRAVITY_JAIL_SKILL_PLACEMENT_SEC_ADDITION_SEC_BY_LEVEL}));
    }

    /// One shape in each element, and without any under the family's own name.
    void AddFamily(const std::string& familyName, const std::string& shape, const AttackSkillRule& rule) {
        // Each call makes four entries. "Pillar" yields SkillPillarBase, SkillFirePillar,
        // SkillEarthPillar and SkillIcePillar, and the names with Ice carry ElementType::Water.
        Add(familyName, SkillAttackBase(rule));
        Add("SkillFire" + shape, SkillAttackBase(rule, ElementType::Fire));
        Add("SkillEarth" + shape, SkillAttackBase(rule, ElementType::Earth));
        Add("SkillIce" + shape, SkillAttackBase(rule, ElementType::Water));
    }

    template <class Executor>
    void Add(const std::string& className, Executor executor) {
        // The name has to be set before the move into a const object. It doubles as the source id
        // of the buffs that the executor starts, which is how a running buff is traced back to its
        // skill. Since emplace keeps an existing entry, a name added twice would stay with the
        // first executor.
        executor.ClassName = className;
        executors.emplace(className, std::make_shared<Executor>(std::move(executor)));
    }
};

}  // namespace

std::shared_ptr<const SkillExecuteBase> GetSkillExecuteInstance(std::string_view className) {
    // A function-local static is built once, on the first call, even when several threads arrive
    // together.
    static const SkillRegistry registry;
    const auto found = registry.executors.find(className);
    if (found == registry.executors.end()) throw std::runtime_error(fmt::format("Unknown skill class {}", className));
    return found->second;
}

}  // namespace zorvi
