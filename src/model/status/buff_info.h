#pragma once

#include "model/saves/save_data.h"
#include "model/status/status_manager.h"

namespace zorvi {

/// One change of one status value, by an amount drawn between a minimum and a maximum.
struct StatusChangeInfo {
    StatusType TargetStatusType = StatusType::Agi;
    zorvi::StatusChangeType StatusChangeType = zorvi::StatusChangeType::Numeric;  ///< Every change adds a number.
    int ChangeValueMin = 0;
    int ChangeValueMax = 0;
    int appliedAmount = 0;  ///< What ReflectBuff drew, so that RemoveBuff takes off exactly that.

    /// By `amount`, held within a million either way as every saved change is.
    static StatusChangeInfo Fixed(StatusType type, int amount);
    /// From "status,change type,min,max".
    static StatusChangeInfo Parse(const TableRow& record);

    void ReflectBuff(StatusManager& target, Random& random);
    void RemoveBuff(StatusManager& target) const;
};

/// The status changes of one source, and how long they last.
struct BuffInfo {
    BuffInfo() = default;
    BuffInfo(std::vector<StatusChangeInfo> changes, zorvi::BuffTimeType timeType, int seconds, std::string sourceID);

    /// From the three cells that begin at `firstCell`: changes ("-1" for none), time type, seconds.
    static BuffInfo Parse(const TableRow& row, int firstCell, std::string sourceID);

    bool IsRegistBuff() const { return !Items.empty(); }
    bool IsTimed() const { return BuffTimeType == zorvi::BuffTimeType::TargetSec; }
    /// Appends the other's changes; a buff without changes takes its timing too.
    void Merge(const BuffInfo& other);
    /// "[Atk+5] [Def+3] "
    std::string Description() const;

    void Write(SaveWriter& out, int slot, int index) const;
    static BuffInfo Read(const SaveReader& in, int slot, int index);

    std::vector<StatusChangeInfo> Items;
    zorvi::BuffTimeType BuffTimeType = zorvi::BuffTimeType::OneTime;
    int ActiveSec = 0;
    float RemainingActiveSec = 0.0f;
    std::string SourceID;  ///< An item id, a rare-content id or a skill executor's class name.
};

}  // namespace zorvi
