#pragma once

#include "engine/scene/component.h"
#include "model/items/item_manager.h"

namespace zorvi {

/// Lets `item` pop out of `source` as a drop. Of the counts, the one that fits the item is used.
GameObject& GenerateItem(const GameObject& source, const ItemBase& item, DropCounts counts);

/// The root of a drop: it leaps up and a little aside, and a magnetic one later flies to the hero.
class ZorviDropItem : public Component {
public:
    float LaunchForce = 600;
    /// The most that it is pushed sideways, so that the drops of one kill do not land on each other.
    float ScatterForce = 0;
    bool IsMagnetic = false;
    float RadiusMagnetic = 8;
    float DelayMagneticSec = 2;

    void Describe(Fields& fields) override;
    void OnCreate() override;
};

}  // namespace zorvi
