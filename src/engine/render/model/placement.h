#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/xml.h"

namespace engine {

/// One of the places at which an element of a model appears within its parent.
struct Placement {
    static constexpr std::string_view ATTRIBUTES =
        "at rot scale bone in mirror flip ring ringAxis ringArc row scatter seed";

    Mat4 matrix{1};
    /// Left and right are exchanged.
    bool isMirrored = false;
    /// Counts the copies from 0; a left and right pair share a number.
    int number = 0;
};

/// Reads `at`, `rot` and `scale`, multiplied by `scatter`, `row`, `ring` and `mirror` in that order.
std::vector<Placement> ReadPlacements(const XmlNode& xml, unsigned seed);

/// "ArmL" for "ArmR", "LegR2" for "LegL2", "Hand_Left" for "Hand_Right"; any other name as it is.
std::string MirroredName(std::string_view name);

/// Whether `word` is one of the space-separated `words`.
bool IsListed(std::string_view words, std::string_view word);

}  // namespace engine
