#pragma once

#include <array>
#include <vector>

#include "engine/core/color.h"

namespace engine {

/// The light and the air of one view. As it starts, it is the light that models are painted for.
struct Lighting {
    static constexpr size_t MAX_LAMPS = 6;
    static constexpr Color WARM_WHITE = Color::FromRgb(0xFFEDCC);
    static constexpr Color SKY = Color::FromRgb(0x8A91AD);
    static constexpr Color GROUND = Color::FromRgb(0x4F4757);
    static constexpr Color RIM = Color::FromRgb(0x39445C);

    struct Lamp {
        Vec3 position;
        float range;
        Vec3 color;
    };

    struct Fog {
        Color color = CLEAR;
        /// It begins at `height` and is at its thickest, the colour's alpha, `depth` further down.
        float height = 0;
        float depth = 1;
        /// From the eye: where haze begins and where it hides all.
        Vec2 distances{1e6f, 2e6f};
    };

    Vec3 towardsKey{0, 1, 0};
    Vec3 key = WARM_WHITE.Rgb();
    Vec3 sky = SKY.Rgb();
    Vec3 ground = GROUND.Rgb();
    Vec3 rim = RIM.Rgb();
    std::vector<Lamp> lamps;
    Fog fog;

    /// Back to the start, with the key light over the left shoulder of an eye turned like `eyeToWorld`.
    void Reset(const Mat4& eyeToWorld);

    /// Keeps the lamps nearest to `focus`. The last of them are dimmed, so that none is seen going out.
    void KeepNearestLamps(Vec3 focus);
};

}  // namespace engine
