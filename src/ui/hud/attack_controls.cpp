/*
 * Ties the attack and dash buttons of each hand to the same handlers, which pass the press on to
 * the hero. A dash puts the buttons on cooldown first, and then starts at once or, if the hero is
 * moving, after a short turn.
 */
#include "ui/hud/attack_controls.h"

#include "engine/scene/world.h"
#include "runtime/character/abilities/movement_abilities.h"
#include "runtime/character/abilities/zorvi_character_orientation_3d.h"
#include "ui/effects/long_tap_control.h"

namespace zorvi {
namespace {

constexpr float TURN_SEC = 0.01f;

}  // namespace

void AttackControls::OnCreate() {
    for (const HudButtonSet* hand : hands) {
        // SetAction serves both kinds of press: a tap attacks once at its release, and a hold
        // attacks repeatedly.
        hand->buttonAttack->Object().Require<LongTapControl>().SetAction([this] { OnClickButtonAttack(); });
        hand->buttonDash->GetButton().onClick.Add([this] { OnClickButtonDash(); });
    }
}

void AttackControls::RefreshWeapon() {
    for (const HudButtonSet* hand : hands) hand->buttonAttack->Show(*PlayerCharacter().EquipManager.Weapon);
}

void AttackControls::OnClickButtonAttack() {
    if (const ZorviCharacter* hero = LivingHero()) hero->HandleWeapon().ShootStart();
}

void AttackControls::OnClickButtonDash() {
    ZorviCharacter* hero = AbleHero();
    if (!hero) return;
    auto& dash = hero->Object().Require<ZorviCharacterDash3D>();
    // The dash buttons of all hands get the same cooldown, so that none offers a dash before the
    // others.
    for (const HudButtonSet* hand : hands)
        hand->buttonDash->DelayButtonProcess({GetWorld().time.now, dash.cooldownDuration});
    hero->IsMoving() ? DashOnTheMove(*hero) : dash.DashStart();
}

void AttackControls::DashOnTheMove(ZorviCharacter& hero) {
    auto& dash = hero.Object().Require<ZorviCharacterDash3D>();
    auto& orientation = hero.Object().Require<ZorviCharacterOrientation3D>();
    // While this is off the hero need not face its aim. It comes back on after the cooldown's
    // length, counted from the press.
    orientation.faceWeaponDirection = false;
    orientation.After(dash.cooldownDuration, [&orientation] { orientation.faceWeaponDirection = true; });
    // A dash started right here would leave the hero no time to turn.
    dash.After(TURN_SEC, [&dash] { dash.DashStart(); });
}

}  // namespace zorvi
