/*
 * Collects the tuning numbers for damage, recovery, skills and bad statuses as compile-time
 * constants. Durations and intervals marked SEC are in seconds. Names with BY_LEVEL give the step
 * for a single skill level, so they grow with the level instead of standing for the whole effect.
 */
#pragma once

#include <cstdint>

/// The numbers of a fight. A RATE is a factor, a PERCENT runs from 0 to 100.
namespace zorvi::CO {

// Limits
inline constexpr float IMMUNE_DAMAGE_SEC_WHEN_REVIVED = 3.0f;
inline constexpr int MAX_ASPD = 200;
inline constexpr float MAX_SKILL_DELAYCUT_PERCENT = 0.9f;

// Damage
inline constexpr float DAMAGE_MIN_FIX_RATE = 0.9f;
inline constexpr float SKILL_2_COMBO_DAMGE_FIX_RATE_BY_LEVEL = 0.02f;
// Twice the step of the two-hit combo: at level 5 the steps add up to 0.2 here and 0.1 there.
inline constexpr float SKILL_3_COMBO_DAMGE_FIX_RATE_BY_LEVEL = 0.04f;
inline constexpr float PLAYER_ATTACK_PARAMETER_ATK_FIX_RATE = 2.5f;
inline constexpr float PLAYER_ATTACK_ADDITION_ATK_FIX_RATE = 0.7f;
// Player and enemy have separate weights, so one side can be tuned alone. An attack parameter of
// 100 weighs 110 here and 250 for the player.
inline constexpr float ENEMY_ATTACK_PARAMETER_ATK_FIX_RATE = 1.1f;
inline constexpr float PHYSICAL_ATTACK_DAMAGE_FIX_RATE_BY_STATUS = 500.0f;
inline constexpr float PLAYER_ATTACK_PARAMETER_MATK_FIX_RATE = 2.5f;
inline constexpr float PLAYER_ATTACK_ADDITION_MATK_FIX_RATE = 0.7f;
inline constexpr float MAGICAL_ATTACK_DAMAGE_FIX_RATE_BY_STATUS = 500.0f;
inline constexpr float ENEMY_ATTACK_PARAMETER_MATK_FIX_RATE = 0.4f;
inline constexpr float ENEMY_CRITICAL_DAMAGE_RATE = 2.2f;
// With the two rates below, 80 damage becomes 120 against a weak element, 80 against a neutral one
// and 40 against a resistant one.
inline constexpr float ATTACK_ELEMENT_GOOD_DAMAGE_FIX_RATE = 1.5f;
inline constexpr float ATTACK_ELEMENT_NORMAL_DAMAGE_FIX_RATE = 1.0f;
inline constexpr float ATTACK_ELEMENT_BAD_DAMAGE_FIX_RATE = 0.5f;

// Recovery, accuracy and passive skills
inline constexpr float INTERVAL_SEC_NATURE_RECOVERY_HP = 10.0f;
// Slower than for HP: 30 seconds hold two SP intervals but three HP intervals.
inline constexpr float INTERVAL_SEC_NATURE_RECOVERY_SP = 15.0f;
inline constexpr float SKILL_NATURE_RECOVERY_HP_RATE_BY_LEVEL = 0.003f;
inline constexpr float SKILL_NATURE_RECOVERY_SP_VALUE_BY_LEVEL = 0.004f;
// A floor, so that even a very poor accuracy leaves a 5 in 100 chance to hit.
inline constexpr int MIN_HIT_PERCENT = 5;
inline constexpr int WEAPON_MASTER_SKILL_ADDITION_ATK_BY_LEVEL = 5;
inline constexpr int WEAPON_MASTER_SKILL_ADDITION_MATK_BY_LEVEL = 5;
inline constexpr int BUFF_SKILL_DURATION_SEC = 120;

// Active skills
inline constexpr float PILLAR_SKILL_DAMAGE_RATE = 0.22f;
inline constexpr float SPHERE_SKILL_DAMAGE_RATE = 0.38f;
inline constexpr float SHOT_SKILL_DAMAGE_RATE = 0.13f;
inline constexpr float BALL_SKILL_DAMAGE_RATE = 0.28f;
inline constexpr float STORM_SKILL_DAMAGE_RATE = 0.45f;
inline constexpr float SUNSHINE_FORCE_SKILL_DAMAGE_RATE = 0.2f;
inline constexpr float SHINING_BLAST_SKILL_DAMAGE_RATE = 0.35f;
inline constexpr float ELEMENT_ARROW_SKILL_DAMAGE_RATE = 0.25f;
inline constexpr float FORCE_ARROW_SKILL_DAMAGE_RATE = 0.18f;
inline constexpr float CANNON_ARROW_SKILL_DAMAGE_RATE = 0.25f;
inline constexpr float BURST_ARROW_SKILL_DAMAGE_RATE = 0.32f;
inline constexpr float WAVE_SKILL_DAMAGE_RATE = 0.1f;
inline constexpr float WALL_SKILL_DAMAGE_RATE = 0.1f;
inline constexpr float SHIELD_BOOMERANG_SKILL_DAMAGE_RATE = 0.15f;
inline constexpr float SHIELD_BASH_SKILL_DAMAGE_RATE = 0.3f;
inline constexpr float SHIELD_BASH_SKILL_STUN_PERCENT = 20.0f;
inline constexpr float SHIELD_BASH_SKILL_STUN_SEC = 8.0f;
inline constexpr float EARTH_BIND_SKILL_PLACEMENT_SEC = 20.0f;
// Extra seconds, not a factor: level 4 adds 6 seconds, and GRAVITY_JAIL's step below adds 8 at the
// same level.
inline constexpr float EARTH_BIND_SKILL_EXECUTION_SEC_ADDITION_SEC_BY_LEVEL = 1.5f;
inline constexpr float GRAVITY_JAIL_SKILL_PLACEMENT_SEC_ADDITION_SEC_BY_LEVEL = 2.0f;

// Bad statuses
inline constexpr float DOWN_STATUS_RATE_OF_DARKNESS = 0.3f;
inline constexpr float DOWN_STATUS_RATE_OF_GRAVITY_JAIL = 0.2f;
inline constexpr float INTERVAL_SEC_POISON_DAMAGE = 3.0f;
// A share of maximum HP: 200 HP lose 10 at each interval. Ten intervals fit into the 30 second
// base duration below, which comes to half of the maximum.
inline constexpr float POISON_DAMAGE_RATE_OF_MAX_HP = 0.05f;
inline constexpr float POISON_DAMAGE_RATE_OF_MIN_HP = 0.2f;
inline constexpr float PROTECTOR_OPTION_BAD_STATUS_BASE_DURATION_POISON = 30.0f;
inline constexpr float PROTECTOR_OPTION_BAD_STATUS_BASE_DURATION_DARKNESS = 30.0f;
inline constexpr float PROTECTOR_OPTION_BAD_STATUS_BASE_DURATION_STUN = 8.0f;

// Pacing and danger
inline constexpr float FIX_SEC_AFTER_ENEMY_ATTACK = 0.5f;
// Must be compared with HP on the 0 to 100 scale; a ratio between 0 and 1 would lie below it even
// at full health.
inline constexpr float THRESHOLD_PERCENT_OF_DANGER_HP = 25.0f;

// Enraged enemies
inline constexpr float BERSERKER_MODE_INNER_GLOW = 1.2f;
inline constexpr float BERSERKER_MODE_INNER_GLOW_WIDTH = 1.2f;
inline constexpr std::uint32_t BERSERKER_MODE_INNER_GLOW_COLOR = 0xFF0000;
// Also on the 0 to 100 scale: an enemy with 1000 HP reaches it at 300.
inline constexpr float BERSERKER_MODE_THRESHOLD_PERCENT_OF_HP = 30.0f;
inline constexpr float ENEMY_BERSERKER_MODE_DAMAGE_UP_RATE = 1.5f;

}  // namespace zorvi::CO
