/*
 * Holds the tuning numbers for stronger enemies, grouped by arena, rare monsters and difficulty.
 * The float rates named UP_RATE are factors and not additions: 1.25 turns 100 into 125, and 1
 * would change nothing. A product cut down to an integer loses its fraction, so 3 times 1.25 gives
 * 3.75 and then 3, and very small values may not grow. In each group that has both, the MATK rate
 * is lower than the ATK rate.
 */
#pragma once

/// How the arena, rare monsters and the difficulties scale enemies and their rewards.
namespace zorvi::CO {
inline constexpr int MAX_GENERATE_RARE_MONSTER_COUNT = 1;
// On a scale of 0 to 100 this is 17 in 1000. Compared with a roll between 0 and 1 it would succeed
// every time.
inline constexpr float GENERATE_RARE_MONSTER_PERCENT = 1.7f;

// Arena
inline constexpr float ARENA_MODE_STATUS_UP_RATE = 1.25f;
inline constexpr float ARENA_MODE_HP_SP_UP_RATE = 1.25f;
inline constexpr float ARENA_MODE_EXP_UP_RATE = 1.5f;
inline constexpr float ARENA_MODE_ATK_UP_RATE = 1.25f;
inline constexpr float ARENA_MODE_MATK_UP_RATE = 1.1f;
inline constexpr float ARENA_MODE_DEF_MDEF_UP_RATE = 1.25f;
inline constexpr float ARENA_MODE_EQUIP_DROP_UP_RATE = 2.0f;

// Rare monsters
inline constexpr float RARE_MONSTER_MODE_STATUS_UP_RATE = 1.2f;
inline constexpr float RARE_MONSTER_MODE_HP_SP_UP_RATE = 1.2f;
inline constexpr float RARE_MONSTER_MODE_EXP_UP_RATE = 1.5f;
inline constexpr float RARE_MONSTER_MODE_ATK_UP_RATE = 1.2f;
inline constexpr float RARE_MONSTER_MODE_MATK_UP_RATE = 1.05f;
inline constexpr float RARE_MONSTER_MODE_DEF_MDEF_UP_RATE = 1.2f;
inline constexpr float RARE_MONSTER_MODE_EQUIP_DROP_UP_RATE = 2.0f;

// Normal
inline constexpr int DIFFICULTY_NORMAL_RARE_CONTENT_ID_DIGIT_1_MIN = 0;
// Normal has just this range and no factors, so code that picks a factor by difficulty needs a
// case of its own for it. The ranges of neighbouring difficulties overlap: 0 to 6 here, 2 to 7 on
// hard.
inline constexpr int DIFFICULTY_NORMAL_RARE_CONTENT_ID_DIGIT_1_MAX = 6;

// Hard
inline constexpr int DIFFICULTY_HARD_RARE_CONTENT_ID_DIGIT_1_MIN = 2;
inline constexpr int DIFFICULTY_HARD_RARE_CONTENT_ID_DIGIT_1_MAX = 7;
// The difficulties have a factor for gems, gold and crystals, but none for experience or equipment
// drops, which the arena and rare monsters do have.
inline constexpr float DIFFICULTY_HARD_GEM_GOLD_CRYSTAL_GET_UP_RATE = 1.2f;
inline constexpr float DIFFICULTY_HARD_STATUS_UP_RATE = 1.35f;
inline constexpr float DIFFICULTY_HARD_HP_SP_UP_RATE = 1.5f;
inline constexpr float DIFFICULTY_HARD_ATK_UP_RATE = 1.35f;
inline constexpr float DIFFICULTY_HARD_MATK_UP_RATE = 1.2f;
inline constexpr float DIFFICULTY_HARD_DEF_MDEF_UP_RATE = 1.5f;
inline constexpr float DIFFICULTY_HARD_SPEED_UP_RATE = 1.2f;
inline constexpr int DIFFICULTY_HARD_SELECT_WEAPON_PERCENT_ADJUST_VALUE = 10;

// Expert
inline constexpr int DIFFICULTY_EXPERT_RARE_CONTENT_ID_DIGIT_1_MIN = 4;
inline constexpr int DIFFICULTY_EXPERT_RARE_CONTENT_ID_DIGIT_1_MAX = 9;
inline constexpr float DIFFICULTY_EXPERT_GEM_GOLD_CRYSTAL_GET_UP_RATE = 1.5f;
inline constexpr float DIFFICULTY_EXPERT_STATUS_UP_RATE = 1.55f;
inline constexpr float DIFFICULTY_EXPERT_HP_SP_UP_RATE = 2.5f;
inline constexpr float DIFFICULTY_EXPERT_ATK_UP_RATE = 1.55f;
inline constexpr float DIFFICULTY_EXPERT_MATK_UP_RATE = 1.3f;
inline constexpr float DIFFICULTY_EXPERT_DEF_MDEF_UP_RATE = 2.5f;
inline constexpr float DIFFICULTY_EXPERT_SPEED_UP_RATE = 1.4f;
inline constexpr int DIFFICULTY_EXPERT_SELECT_WEAPON_PERCENT_ADJUST_VALUE = 20;

// Hell
inline constexpr int DIFFICULTY_HELL_RARE_CONTENT_ID_DIGIT_1_MIN = 6;
// The same upper end as on expert, 9 being the largest decimal digit. Hell differs only in its
// lower end, 6 instead of 4.
inline constexpr int DIFFICULTY_HELL_RARE_CONTENT_ID_DIGIT_1_MAX = 9;
inline constexpr float DIFFICULTY_HELL_GEM_GOLD_CRYSTAL_GET_UP_RATE = 1.8f;
inline constexpr float DIFFICULTY_HELL_STATUS_UP_RATE = 1.85f;
inline constexpr float DIFFICULTY_HELL_HP_SP_UP_RATE = 3.5f;
inline constexpr float DIFFICULTY_HELL_ATK_UP_RATE = 1.85f;
inline constexpr float DIFFICULTY_HELL_MATK_UP_RATE = 1.5f;
inline constexpr float DIFFICULTY_HELL_DEF_MDEF_UP_RATE = 3.5f;
inline constexpr float DIFFICULTY_HELL_SPEED_UP_RATE = 1.6f;
inline constexpr int DIFFICULTY_HELL_SELECT_WEAPON_PERCENT_ADJUST_VALUE = 30;

}  // namespace zorvi::CO
