#pragma once

#include <algorithm>
#include <cmath>

namespace zorvi {

// The three ways the rules turn a float into an int. All of them stop at the ends of the int range.

inline int SaturateToInt(float whole) {
    return static_cast<int>(std::clamp(whole, -2147483520.0f, 2147483520.0f));
}
inline int FloorToInt(float value) {
    return SaturateToInt(std::floor(value));
}
inline int CeilToInt(float value) {
    return SaturateToInt(std::ceil(value));
}
/// Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4.
inline int RoundToInt(float value) {
    return SaturateToInt(std::nearbyint(value));
}

constexpr float Cube(float value) {
    return value * value * value;
}

}  // namespace zorvi
