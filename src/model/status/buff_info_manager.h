#pragma once

#include "model/status/buff_info.h"

namespace zorvi {

/// The buffs running on one character: at most one for each source.
class BuffInfoManager final : public SaveData {
public:
    BuffInfoManager(StatusManager& target, Random& random) : target(target), random(random) {}

    /// Applies the buff in place of the running one of its source. False, and no change, when it is timed and
    /// weaker than that one.
    bool UseBuff(BuffInfo buff);
    bool IsBuffLowLevelThanCurrentBuff(const BuffInfo& buff) const;

    void RemoveBuff(std::string_view sourceID);
    void RemoveAllBuff();
    void RemoveBuffFromSourceIDList(const std::vector<std::string>& sourceIDs);
    void RemoveTimeLimitBuff();

    /// Counts timed buffs down. One that has reached 0 goes at the next call, which then returns true.
    bool AdvanceBuffActiveTime(float sec);

    /// Null when no buff of that source runs. Valid until the list changes.
    const BuffInfo* Find(std::string_view sourceID) const;
    bool HasMoveSpeedBuff() const;
    const StatusManager& Target() const { return target; }

    void Write(SaveWriter& out, int slot) const override;
    /// Applies what it reads, drawing the amounts afresh.
    void Read(const SaveReader& in, int slot) override;

    /// In order of application.
    std::vector<BuffInfo> Items;

private:
    bool RemoveWhere(const std::function<bool(const BuffInfo&)>& shouldGo);

    StatusManager& target;
    Random& random;
};

}  // namespace zorvi
