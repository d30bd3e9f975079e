/*
 * Holds one row of fixed rules for each difficulty and hands the matching row out by reference.
 * RulesOf turns the enumerator into an index, so the table and the enumeration must stay in step.
 * The rows live as long as the program, so callers may keep the reference.
 */
#include "model/difficulty.h"

#include "foundation/co.h"

namespace zorvi {
namespace {

// Rows stand in the order of Difficulty. The array size comes from DIFFICULTY_COUNT, so a new mode
// needs an enumerator, a higher count and a row; a forgotten row would be filled in with zero
// rates for walking and drops. An enemy factor that a row leaves out stays 1, as all do for
// Normal.
constexpr std::array<DifficultyRules, DIFFICULTY_COUNT> RULES = {{
    {.enemy = {},
     .walkSpeedRate = 1.0f,
     .weaponPercentShift = 0,
     .dropCountRate = 1.0f,
     .minRareGrade = CO::DIFFICULTY_NORMAL_RARE_CONTENT_ID_DIGIT_1_MIN,
     .maxRareGrade = CO::DIFFICULTY_NORMAL_RARE_CONTENT_ID_DIGIT_1_MAX,
     .caption = KEY::CAPTION_DIFFICULTY_NORMAL},
    {.enemy = {.hpSp = CO::DIFFICULTY_HARD_HP_SP_UP_RATE,
               .status = CO::DIFFICULTY_HARD_STATUS_UP_RATE,
               .atk = CO::DIFFICULTY_HARD_ATK_UP_RATE,
               .matk = CO::DIFFICULTY_HARD_MATK_UP_RATE,
               .defMdef = CO::DIFFICULTY_HARD_DEF_MDEF_UP_RATE},
     .walkSpeedRate = CO::DIFFICULTY_HARD_SPEED_UP_RATE,
     .weaponPercentShift = CO::DIFFICULTY_HARD_SELECT_WEAPON_PERCENT_ADJUST_VALUE,
     .dropCountRate = CO::DIFFICULTY_HARD_GEM_GOLD_CRYSTAL_GET_UP_RATE,
     .minRareGrade = CO::DIFFICULTY_HARD_RARE_CONTENT_ID_DIGIT_1_MIN,
     .maxRareGrade = CO::DIFFICULTY_HARD_RARE_CONTENT_ID_DIGIT_1_MAX,
     .caption = KEY::CAPTION_DIFFICULTY_HARD},
    {.enemy = {.hpSp = CO::DIFFICULTY_EXPERT_HP_SP_UP_RATE,
               .status = CO::DIFFICULTY_EXPERT_STATUS_UP_RATE,
               .atk = CO::DIFFICULTY_EXPERT_ATK_UP_RATE,
               .matk = CO::DIFFICULTY_EXPERT_MATK_UP_RATE,
               .defMdef = CO::DIFFICULTY_EXPERT_DEF_MDEF_UP_RATE},
     .walkSpeedRate = CO::DIFFICULTY_EXPERT_SPEED_UP_RATE,
     .weaponPercentShift = CO::DIFFICULTY_EXPERT_SELECT_WEAPON_PERCENT_ADJUST_VALUE,
     .dropCountRate = CO::DIFFICULTY_EXPERT_GEM_GOLD_CRYSTAL_GET_UP_RATE,
     .minRareGrade = CO::DIFFICULTY_EXPERT_RARE_CONTENT_ID_DIGIT_1_MIN,
     .maxRareGrade = CO::DIFFICULTY_EXPERT_RARE_CONTENT_ID_DIGIT_1_MAX,
     .caption = KEY::CAPTION_DIFFICULTY_EXPERT},
    {.enemy = {.hpSp = CO::DIFFICULTY_HELL_HP_SP_UP_RATE,
               .status = CO::DIFFICULTY_HELL_STATUS_UP_RATE,
               .atk = CO::DIFFICULTY_HELL_ATK_UP_RATE,
               .matk = CO::DIFFICULTY_HELL_MATK_UP_RATE,
               .defMdef = CO::DIFFICULTY_HELL_DEF_MDEF_UP_RATE},
     .walkSpeedRate = CO::DIFFICULTY_HELL_SPEED_UP_RATE,
     .weaponPercentShift = CO::DIFFICULTY_HELL_SELECT_WEAPON_PERCENT_ADJUST_VALUE,
     .dropCountRate = CO::DIFFICULTY_HELL_GEM_GOLD_CRYSTAL_GET_UP_RATE,
     .minRareGrade = CO::DIFFICULTY_HELL_RARE_CONTENT_ID_DIGIT_1_MIN,
     .maxRareGrade = CO::DIFFICULTY_HELL_RARE_CONTENT_ID_DIGIT_1_MAX,
     .caption = KEY::CAPTION_DIFFICULTY_HELL},
}};

}  // namespace

const DifficultyRules& RulesOf(Difficulty difficulty, const char* failure) {
    // A negative value becomes a huge number as size_t, so one comparison rejects both ends: -1
    // and 4 throw with the caller's text, while 3 gives the row of Hell.
    const auto index = static_cast<size_t>(difficulty);
    if (index >= RULES.size()) throw std::runtime_error(failure);
    return RULES[index];
}

}  // namespace zorvi
