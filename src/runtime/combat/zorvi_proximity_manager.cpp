/*
 * Polls the distance between registered objects and a target, and deactivates or reactivates them
 * by it. Spawn and character-swap events choose the target, OnStart or AddControlledObject fills
 * the list, and OnUpdate does the switching. DisabledByManager records that an object was switched
 * off here, and only flagged objects are switched on again.
 */
#include "runtime/combat/zorvi_proximity_manager.h"

#include "engine/scene/fields.h"
#include "engine/scene/world.h"
#include "framework/characters/player_roster.h"
#include "framework/game_events.h"

namespace zorvi {
namespace {

void SwitchOff(ZorviProximityManaged& managed) {
    // An object that is already off gets no flag, so SwitchOn will not wake something that other
    // code put to sleep.
    if (!managed.Object().IsActiveSelf()) return;
    managed.Object().SetActive(false);
    managed.DisabledByManager = true;
}

void SwitchOn(ZorviProximityManaged& managed) {
    if (std::exchange(managed.DisabledByManager, false)) managed.Object().SetActive(true);
}

}  // namespace

void ZorviProximityManaged::Describe(Fields& fields) {
    FIELDS(fields, EnableDistance, DisableDistance);
}

void ZorviProximityManager::Describe(Fields& fields) {
    FIELDS(fields, AutomaticallySetPlayerAsTarget, ZorviProximityTarget, RequireZorviProximityTarget,
           AutomaticallyGrabControlledObjects, EvaluationFrequency);
}

void ZorviProximityManager::OnCreate() {
    GetWorld().events.Subscribe<SpawnComplete>(*this, [this](const SpawnComplete&) { SetPlayerAsTarget(); });
    GetWorld().events.Subscribe<CharacterSwap>(*this, [this](const CharacterSwap&) { SetPlayerAsTarget(); });
}

void ZorviProximityManager::OnStart() {
    if (!AutomaticallyGrabControlledObjects) return;
    for (const GameObject* root : GetWorld().Roots())
        for (auto* managed : root->GetAllInChildren<ZorviProximityManaged>()) AddControlledObject(*managed);
}

void ZorviProximityManager::AddControlledObject(ZorviProximityManaged& managed) {
    if (std::ranges::find(ControlledObjects, &managed, &Ref<ZorviProximityManaged>::Get) == ControlledObjects.end())
        ControlledObjects.emplace_back(managed);
}

void ZorviProximityManager::SetPlayerAsTarget() {
    const Character* player = GetWorld().GetOrEmplace<PlayerRoster>().First();
    if (!AutomaticallySetPlayerAsTarget || !player) return;
    ZorviProximityTarget = &player->Object();
    // Lets the next update measure against the new target instead of waiting out the interval,
    // provided the clock is past EvaluationFrequency.
    lastEvaluationAt = 0;
}

void ZorviProximityManager::OnUpdate() {
    // Destroyed objects must go first, as the loops that follow dereference each entry.
    std::erase(ControlledObjects, nullptr);
    if (ZorviProximityTarget)
        EvaluateDistance();
    else if (RequireZorviProximityTarget)
        for (ZorviProximityManaged* managed : ControlledObjects) SwitchOff(*managed);
}

void ZorviProximityManager::EvaluateDistance() {
    if (GetWorld().time.now - lastEvaluationAt <= EvaluationFrequency) return;
    lastEvaluationAt = GetWorld().time.now;
    for (ZorviProximityManaged* managed : ControlledObjects) {
        const float distance =
            glm::distance(managed->GetTransform().Position(), ZorviProximityTarget->transform.Position());
        // Between the two distances nothing changes, which stops flicker at the border. With 35
        // and 45, an object at 40 stays on if it was on, and off if it was off.
        if (distance > managed->DisableDistance) SwitchOff(*managed);
        if (distance < managed->EnableDistance) SwitchOn(*managed);
    }
}

}  // namespace zorvi
