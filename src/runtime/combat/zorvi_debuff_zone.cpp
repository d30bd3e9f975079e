/*
 * Slows or roots fighters while they are inside the zone. Entering notes the visitor, activation
 * puts it on the list of caught targets and starts the ability, staying renews the status, and
 * leaving or switching the zone off undoes it all. The list decides who is affected, so a visitor
 * that was not caught passes through the stay and exit steps untouched.
 */
#include "runtime/combat/zorvi_debuff_zone.h"

#include "engine/scene/world.h"
#include "framework/characters/abilities/movement_ability.h"
#include "framework/health/health.h"
#include "model/event.h"
#include "runtime/character/abilities/bad_status_abilities.h"

namespace zorvi {

void ZorviDebuffZone::Describe(Fields& fields) {
    targetLayers = GetWorld().layers.Mask("Enemies");
    ActivationZone::Describe(fields);
    FIELDS(fields, DebuffLevel, DebuffZoneType);
}

// Throws for None, which is the field's default, so a zone needs its type set before it catches
// anyone.
BadStatusType ZorviDebuffZone::Status() const {
    switch (DebuffZoneType) {
        case zorvi::DebuffZoneType::GravityJail: return BadStatusType::GravityJail;
        case zorvi::DebuffZoneType::EarthBind: return BadStatusType::EarthBind;
        default: throw std::runtime_error("Invalid DebuffZoneType");
    }
}

// Matches by object identity, because the zone's events deliver objects and not fighters.
// References that have gone null are skipped.
Fighter* ZorviDebuffZone::Caught(const GameObject& object) const {
    for (Fighter* target : DebuffZoneCollidingEntityList)
        if (target && &target->Object() == &object) return target;
    return nullptr;
}

void ZorviDebuffZone::OnZoneEnter(GameObject& visitor) {
    // Set before the base class runs, so that an activation started from there sees this visitor
    // and not the previous one. A visitor without a Fighter leaves it null, and activation then
    // does nothing.
    targetCharacter = visitor.Get<Fighter>();
    ActivationZone::OnZoneEnter(visitor);
}

void ZorviDebuffZone::TriggerButtonAction() {
    if (!targetCharacter || !CanActivate()) return;
    ActivationZone::TriggerButtonAction();
    // A target that is already caught is not added again, which would list it twice and subscribe
    // to its death twice. The enter event is raised either way.
    if (!Caught(targetCharacter->Object())) AddDebuff(*targetCharacter);
    Raise<GameObject&>(DebuffZoneEnterTarget, targetCharacter->Object());
}

void ZorviDebuffZone::OnZoneStay(GameObject& visitor) {
    const Fighter* target = Caught(visitor);
    if (!target) return;
    // Puts the status back if something took it away during the stay; the set ignores a duplicate.
    target->StatusManager().BadStatus.insert(Status());
    ChangeCharacterSpeedMultiplier(*target);
}

void ZorviDebuffZone::OnZoneExit(GameObject& visitor) {
    Fighter* target = Caught(visitor);
    if (!target) return;
    RemoveDebuff(*target);
    std::erase(DebuffZoneCollidingEntityList, target);
    Raise(DebuffZoneExitTarget);
}

void ZorviDebuffZone::RemoveAllDebuff() {
    // The member list is emptied before the loop starts, so anything that RemoveDebuff sets off
    // finds no one caught. Unlike a regular exit, this does not raise DebuffZoneExitTarget.
    for (Fighter* target : std::exchange(DebuffZoneCollidingEntityList, {}))
        if (target) RemoveDebuff(*target);
}

void ZorviDebuffZone::AddDebuff(Fighter& target) {
    const GameObject& body = target.Object();
    if (Status() == BadStatusType::EarthBind)
        body.Require<ZorviCharacterEarthBind>().EarthBind();
    else
        body.Require<ZorviCharacterGravityJail>().GravityJail();
    DebuffZoneCollidingEntityList.emplace_back(target);
    // Registered under this zone, so that RemoveDebuff can take it off again. Otherwise a target
    // that dies after leaving would still raise TargetDeath.
    body.Require<Health>().onDeath.Add(*this, [this] { Raise(TargetDeath); });
    ChangeCharacterSpeedMultiplier(target);
}

void ZorviDebuffZone::RemoveDebuff(Fighter& target) {
    const GameObject& body = target.Object();
    body.Require<Health>().onDeath.Remove(*this);
    if (Status() == BadStatusType::EarthBind)
        body.Require<ZorviCharacterEarthBind>().ExitEarthBind();
    else
        body.Require<ZorviCharacterGravityJail>().ExitGravityJail();
    // Comes after the ability has ended, so that the speed is worked out from the statuses that
    // remain.
    ChangeCharacterSpeedMultiplier(target);
}

void ZorviDebuffZone::ChangeCharacterSpeedMultiplier(const Fighter& target) {
    const std::set<BadStatusType>& statuses = target.StatusManager().BadStatus;
    std::vector<float>& multipliers = target.Object().Require<MovementAbility>().contextSpeedMultipliers;
    // Rebuilding the list leaves at most one multiplier in it, so overlapping zones do not
    // compound: two Gravity Jails give 0.5 and not 0.25, and Earth Bind with Gravity Jail gives 0.
    multipliers.clear();
    if (statuses.contains(BadStatusType::EarthBind))
        multipliers.push_back(SPEED_MULTIPLIER_PARALYZING_TRAP);
    else if (statuses.contains(BadStatusType::GravityJail))
        multipliers.push_back(SPEED_MULTIPLIER_GRAVITY_JAIL);
}

}  // namespace zorvi
