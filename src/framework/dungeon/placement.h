#pragma once

#include "framework/dungeon/dungeon_theme.h"
#include "framework/dungeon/selector_rule.h"

namespace framework {

/// One thing of a theme at its place in the floor's own space. It points into the theme.
struct Placement {
    const ThemePiece* piece;
    const PieceVariant* variant;
    Vec3 position;
    float heading;
    float scale;
    float brightness;

    Mat4 Matrix() const;
};

/// Offers each socket to the theme's pieces in their order. Every piece draws its own numbers for each socket, so
/// what a theme adds or changes never moves the pieces before it. An unknown selector rule is a ResourceError.
std::vector<Placement> PlacePieces(const DungeonTheme& theme, const GridModel& model, const SelectorRules& rules,
                                   uint32_t seed);

}  // namespace framework
