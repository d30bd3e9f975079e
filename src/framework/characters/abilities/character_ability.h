#pragma once

#include "framework/characters/character.h"

namespace framework {

/// One thing a character can do. It sits on the character's object and is run by it, in component order.
class CharacterAbility : public AbilityHooks {
public:
    void OnCreate() final;

protected:
    /// Once, when `character` and `motor` are known. The place to look up animator parameters.
    virtual void Initialization() {}

    bool IsPlayer() const { return character->type == CharacterType::Player; }

    Ref<Character> character;
    Ref<CharacterMotor> motor;
};

}  // namespace framework
