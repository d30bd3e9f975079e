/*
 * Takes a drop from its fall to the hero's bag. The collider starts switched off, comes on after a
 * short delay, and from then on contacts drive everything: ground makes the drop land, and the
 * hero makes it offer its item. PickUp decides whether the item is taken; the drop is destroyed
 * only if it is.
 */
#include "runtime/level/zorvi_pickable_item.h"

#include "engine/render/effects/particle_system.h"
#include "engine/scene/fields.h"
#include "framework/zones/magnet.h"
#include "model/zorvi_game_manager.h"
#include "runtime/level/level_audio.h"
#include "runtime/level/pick_up_rules.h"
#include "runtime/level/zorvi_level_manager.h"

namespace zorvi {

void ZorviPickableItem::SetParticleEffectColor(Color color) {
    if (const auto* glow = body->Object().GetInChildren<ParticleSystem>())
        for (ParticleSystem* particles : glow->Object().GetAllInChildren<ParticleSystem>())
            particles->startColor = color;
}

void ZorviPickableItem::Describe(Fields& fields) {
    body = Object().GetInParents<RigidBody>();
    boxCollider = Object().Require<BoxCollider>();
    FIELDS(fields, beacon, takenEffect);
}

void ZorviPickableItem::OnStart() {
    // Off before the check below, so a drop without an item throws here and cannot reach the
    // contact code, which reads PickupItem unchecked.
    boxCollider->SetEnabled(false);
    if (!PickupItem) throw std::logic_error("PickableItem is not yet initialized.");
    After(COLLIDER_ENABLED_SEC, [this] {
        boxCollider->SetEnabled(true);
        if (PickupItem->ItemRarity == ItemRarity::SSR) AudioOf(*this).PlaySound(SoundType::DropSSR);
    });
}

void ZorviPickableItem::OnContactEnter(GameObject& other) {
    // A kinematic body has already landed, so further ground contacts do not place it again.
    if (!body->isKinematic && other.layer == GetWorld().layers.Index(DungeonFloor::GROUND_LAYER)) Land();
    if (other.Tag() == "Player") OfferToHero();
}

void ZorviPickableItem::Land() {
    body->isKinematic = true;
    body->GetTransform().SetPosition(Flat(body->GetTransform().Position()));
    // Lifts the part by half the box's z size above its flattened position: a size of 0.4 gives
    // 0.2.
    GetTransform().SetLocalPosition(Flat(GetTransform().LocalPosition()) + UP * (boxCollider->size.z / 2));
    boxCollider->touches = GetWorld().layers.Mask("Player");
    if (beacon) beacon->SetActive(PickupItem->ItemRarity >= ItemRarity::R);
}

void ZorviPickableItem::OfferToHero() {
    ZorviGameManager& game = ZorviGameManager::Of(*this);
    LevelView& view = ZorviLevelManager::Of(*this).View();
    const PickUpResult result =
        PickUp(*PickupItem, game.CurrentPlayerCharacter(), game.PlayerInfo(), GetWorld().Get<TextManager>());
    if (!result.isTaken) {
        // A refused drop must stop being drawn to the hero. It stays in the scene, so a later
        // touch offers it again.
        body->Object().Require<Magnet>().SetEnabled(false);
        return view.PopupCenter(result.message);
    }
    // A doomed object hears of no more contacts, so a second touch in this step credits nothing.
    body->Object().Destroy();
    view.PopupTop(result.message);
    if (result.isMoney) view.RefreshPlayerInfoArea();
    AudioOf(*this).PlaySound(SoundType::GetItem);
    if (!takenEffect.empty()) GetWorld().Instantiate(takenEffect, GetTransform().Position());
}

}  // namespace zorvi
