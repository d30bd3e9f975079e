/*
 * Decides whether a bad status takes hold on a fighter, and starts or ends it through the matching
 * ability on that fighter's body. An attack goes entry by entry: the resistance is looked up first
 * and then weighs on both the chance of success and the duration. Stun, darkness and poison are
 * handled here, and other real types throw.
 */
#include "runtime/combat/bad_status_attack.h"

#include "runtime/character/abilities/bad_status_abilities.h"

namespace zorvi {
namespace {

constexpr char INVALID_TYPE[] = "Invalid Bad status type";

// Gravity Jail and Earth Bind have no case because ZorviDebuffZone starts them itself, without a
// duration. An entry of either type that succeeds ends in the exception.
void Inflict(BadStatusType type, float duration, const GameObject& body) {
    switch (type) {
        case BadStatusType::Stun: return body.Require<ZorviCharacterStun>().StunFor(duration);
        case BadStatusType::Darkness: return body.Require<ZorviCharacterDarkness>().DarknessFor(duration);
        case BadStatusType::Poison: return body.Require<ZorviCharacterPoison>().PoisonFor(duration);
        default: throw std::runtime_error(INVALID_TYPE);
    }
}

// PlayerCharacter is read only after the check that the victim is the hero; an enemy resists with
// 0.
float Resistance(const Fighter& victim, BadStatusType type) {
    if (!victim.IsPlayerCharacter()) return 0;
    return victim.PlayerCharacter->EquipManager.GetProtectorResistancePercentOfBadStatus(type);
}

}  // namespace

void BadStatusAttackProcess(const std::vector<BadStatusEffectInfo>& entries, const StatusManager& attacker,
                            Fighter& victim) {
    const StatusManager& status = victim.StatusManager();
    // The entries are rolled independently, so one hit can inflict several statuses or none.
    for (const auto& [type, percent, duration] : entries) {
        // An enemy weapon without a bad status carries one entry of no type.
        if (type == BadStatusType::None) continue;
        const float resistance = Resistance(victim, type);
        if (status.IsSuccessBadStatusAttack(attacker, percent, resistance))
            Inflict(type, status.GetBadStatusAttackDuration(attacker, duration, resistance), victim.Object());
    }
}

void CureBadStatus(BadStatusType type, Fighter& patient) {
    const GameObject& body = patient.Object();
    switch (type) {
        case BadStatusType::None: return;
        case BadStatusType::Stun: return body.Require<ZorviCharacterStun>().ExitStun();
        case BadStatusType::Darkness: return body.Require<ZorviCharacterDarkness>().ExitDarkness();
        case BadStatusType::Poison: return body.Require<ZorviCharacterPoison>().ExitPoison();
        default: throw std::runtime_error(INVALID_TYPE);
    }
}

}  // namespace zorvi
