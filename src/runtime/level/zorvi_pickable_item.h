#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "model/items/item_base.h"

namespace zorvi {

/// The part of a drop that the hero touches to take it. What the hero has no room for stays lying.
class ZorviPickableItem : public Component {
public:
    /// Until then it can be neither picked up nor land.
    static constexpr float COLLIDER_ENABLED_SEC = 0.4f;

    /// Must be set before the first frame.
    ItemPtr PickupItem;

    /// Colours the drop's glow: its first particle system, with those below it.
    void SetParticleEffectColor(Color color);

    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnContactEnter(GameObject& other) override;

private:
    void Land();
    void OfferToHero();

    Ref<RigidBody> body;
    Ref<BoxCollider> boxCollider;
    /// Switched on by the landing of a drop of rarity R or above.
    Ref<GameObject> beacon;
    /// A template, left where it was taken.
    std::string takenEffect;
};

}  // namespace zorvi
