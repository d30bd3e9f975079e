/*
 * Turns the configured starting direction into a vector for the motor.
 */
#include "runtime/character/abilities/zorvi_character_orientation_3d.h"

namespace zorvi {

void ZorviCharacterOrientation3D::Describe(Fields& fields) {
    OrientationAbility::Describe(fields);
    FIELDS(fields, CharacterInitialDiretion);
}

Vec3 ZorviCharacterOrientation3D::GetInitialDirection() const {
    // Indexed by ZorviCharacterDirection, so the order must match: South is 4 and gives (0, 0,
    // -1). Diagonals are about 0.99 long.
    static const Vec3 DIRECTIONS[] = {{0, 0, 1},  {0.7f, 0, 0.7f},   {1, 0, 0},  {0.7f, 0, -0.7f},
                                      {0, 0, -1}, {-0.7f, 0, -0.7f}, {-1, 0, 0}, {-0.7f, 0, 0.7f}};
    const auto index = static_cast<size_t>(CharacterInitialDiretion);
    if (index >= std::size(DIRECTIONS)) throw std::runtime_error("Invalid Character Direction");
    return DIRECTIONS[index];
}

}  // namespace zorvi
