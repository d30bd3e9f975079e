/*
 * Names who steers a character, how it moves and what restrains it.
 */
#pragma once

namespace framework {

enum class CharacterType { Player, AI };

enum class MovementState { Idle, Dashing, Jumping, Walking, Running, Crouching, Crawling };

enum class ConditionState { Normal, Frozen, Dead, Stunned };

}  // namespace framework
