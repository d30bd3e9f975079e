#pragma once

#include "model/model_context.h"

namespace zorvi {

enum class Difficulty { Normal, Hard, Expert, Hell };
inline constexpr int DIFFICULTY_COUNT = 4;

/// Factors by which a mode raises an enemy's values.
struct EnemyScaling {
    float hpSp = 1.0f, status = 1.0f, atk = 1.0f, matk = 1.0f, defMdef = 1.0f, exp = 1.0f;
};

/// Everything that a difficulty changes.
struct DifficultyRules {
    EnemyScaling enemy;
    float walkSpeedRate;
    int weaponPercentShift;  ///< Points of use moved from an enemy's first weapon to its second.
    float dropCountRate;     ///< Of gems, gold and crystals.
    int minRareGrade, maxRareGrade;
    KEY caption;
};

/// Throws `failure` for a value outside the enumeration.
const DifficultyRules& RulesOf(Difficulty difficulty, const char* failure = "Invalid Difficulty");

}  // namespace zorvi
