#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace engine {

/// Cheap, repeatable chance for things that are only seen. It leaves the world's random source alone, so that
/// drawing a frame or not never changes the game.
class Noise {
public:
    explicit Noise(uint32_t seed = 0) : state(seed * 0x85EBCA6Bu) {}

    uint32_t Bits() {
        uint32_t bits = state += 0x9E3779B9u;
        bits = (bits ^ bits >> 16) * 0x7FEB352Du;
        bits = (bits ^ bits >> 15) * 0x846CA68Bu;
        return bits ^ bits >> 16;
    }

    /// From 0 up to 1.
    float Unit() { return static_cast<float>(Bits() >> 8) / (1 << 24); }
    /// From -1 up to 1.
    float Signed() { return Unit() * 2 - 1; }
    float Between(Vec2 range) { return glm::mix(range.x, range.y, Unit()); }
    Vec3 InCube() { return {Signed(), Signed(), Signed()}; }

    Vec3 Direction() {
        const float height = Signed();
        return Turn(Unit() * 360) * Vec3(0, height, std::sqrt(1 - height * height));
    }

private:
    uint32_t state;
};

}  // namespace engine
