#pragma once

#include "model/item_types.h"
#include "model/status/status_types.h"

namespace zorvi {

/// A bad status that a weapon inflicts, a protector resists or a consumable cures.
struct BadStatusEffectInfo {
    zorvi::BadStatusType BadStatusType = zorvi::BadStatusType::None;
    float BaseActivatePercent = 0.0f;
    float BaseDuration = 0.0f;  ///< Seconds.

    /// From the three cells that begin at `firstCell`: type, duration, percent.
    static BadStatusEffectInfo Parse(const TableRow& record, int firstCell = 0);

    /// Only poison, darkness and stun have a name; the others throw.
    std::string GetBadStatusName(const TextManager& texts) const;
    /// What it does on that kind of item, followed by a space. Empty on a general item.
    std::string Description(ItemType itemType, const TextManager& texts) const;

    bool operator==(const BadStatusEffectInfo&) const = default;
};

}  // namespace zorvi
