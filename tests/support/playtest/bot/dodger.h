#pragma once

#include <map>

#include "support/playtest/bot/floor_sight.h"
#include "support/playtest/bot/thumbs.h"

namespace playtest {

/// Gets out of the way of some of the wind-ups that it sees, after a human moment.
class Dodger {
public:
    Dodger(const FloorSight& sight, Thumbs& thumbs, Random& random) : sight(sight), thumbs(thumbs), random(random) {}

    /// Once a frame. True while it has the stick.
    bool Act();

private:
    struct Dodge {
        const ZorviCharacter* enemy = nullptr;
        double from = 0, until = 0;
        /// A shot or a rush is stepped aside from; a blow is backed away from.
        bool isSidestep = false;
        float reach = 0;
        std::optional<Vec3> direction;
    };

    void Watch(const ZorviCharacter& enemy);
    Vec3 WayOut() const;

    const FloorSight& sight;
    Thumbs& thumbs;
    Random& random;
    std::map<const ZorviCharacter*, bool> wasWindingUp;
    Dodge dodge;
};

}  // namespace playtest
