/*
 * Lets a character's description choose which of eight ways it faces at first, and applies that on
 * initialization or whenever InitCharacterDirection is called.
 */
#pragma once

#include "foundation/prelude.h"
#include "framework/characters/abilities/orientation_ability.h"

namespace zorvi {

// Runs clockwise from North as 0; GetInitialDirection uses the value as a table index.
enum class ZorviCharacterDirection { North, NorthEast, East, SouthEast, South, SouthWest, West, NorthWest };

class ZorviCharacterOrientation3D : public OrientationAbility {
public:
    ZorviCharacterDirection CharacterInitialDiretion = ZorviCharacterDirection::South;

    void Describe(Fields& fields) override;

    /// Turns the character the way it first faced.
    void InitCharacterDirection() { motor->currentDirection = GetInitialDirection(); }
    Vec3 GetInitialDirection() const;

protected:
    void Initialization() override { InitCharacterDirection(); }
};

}  // namespace zorvi
