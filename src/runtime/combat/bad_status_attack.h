#pragma once

#include "model/status/bad_status_effect_info.h"
#include "runtime/character/fighter.h"

namespace zorvi {

/// Rolls each entry against `victim`, whose protectors resist when it is the hero, and starts those that land.
void BadStatusAttackProcess(const std::vector<BadStatusEffectInfo>& entries, const StatusManager& attacker,
                            Fighter& victim);

/// Ends poison, darkness or stun. Throws for the statuses that no item cures.
void CureBadStatus(BadStatusType type, Fighter& patient);

}  // namespace zorvi
