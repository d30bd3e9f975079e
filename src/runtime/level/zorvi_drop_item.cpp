/*
 * Creates drops and sends them flying. GenerateItem places the object and fills its pickup, while
 * OnCreate gives the body its push and arms the magnet after a delay.
 */
#include "runtime/level/zorvi_drop_item.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/fields.h"
#include "engine/scene/world.h"
#include "foundation/co.h"
#include "framework/zones/magnet.h"
#include "runtime/level/zorvi_pickable_item.h"

namespace zorvi {

GameObject& GenerateItem(const GameObject& source, const ItemBase& item, DropCounts counts) {
    return source.GetWorld().InstantiateWith(item.GetIconTemplatePath(), nullptr, [&](GameObject& drop) {
        const Ref<ZorviPickableItem> pickup = drop.GetInChildren<ZorviPickableItem>();
        // Puts the centre of the pickup's box, not the drop's origin, at the wanted height. With a
        // height of 1.5 and a centre at 0.4 the origin goes to 1.1, given a pickup level with its
        // root and unscaled.
        const float height = CO::DROP_ITEM_GENERATE_POS_Y - pickup->Object().Require<BoxCollider>().center.y;
        drop.transform.SetPosition(Flat(source.transform.Position()) + UP * height);
        pickup->PickupItem = ItemManager::CarriedItem(item, counts);
        pickup->SetParticleEffectColor(item.GetParticleEffectColor());
    });
}

void ZorviDropItem::Describe(Fields& fields) {
    FIELDS(fields, LaunchForce, ScatterForce, IsMagnetic, RadiusMagnetic, DelayMagneticSec);
}

void ZorviDropItem::OnCreate() {
    Random& random = GetWorld().random;
    // A random heading, with half to all of ScatterForce behind it: 200 gives a push of 100 to
    // 200. At the default of 0 the drop goes straight up.
    const Vec3 aside = Turn(random.Range(0.0f, 360.0f)) * FORWARD;
    Object().Require<RigidBody>().AddForce(UP * LaunchForce + aside * ScatterForce * random.Range(0.5f, 1.0f));

    CapsuleCollider& reach = Object().Require<CapsuleCollider>();
    // The reach is shut until the delay has passed, so the drop finishes its leap before it can be
    // drawn in. A drop that is not magnetic returns below with the reach still off.
    reach.radius = 0;
    reach.SetEnabled(false);
    Object().Require<Magnet>().SetEnabled(IsMagnetic);
    if (!IsMagnetic) return;
    After(DelayMagneticSec, [this, &reach] {
        reach.radius = RadiusMagnetic;
        reach.SetEnabled(true);
    });
}

}  // namespace zorvi
