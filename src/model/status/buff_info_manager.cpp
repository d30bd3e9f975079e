/*
 * Keeps the buffs that run on one character and holds the status in step with them. Each buff in
 * the list has its changes added to the target, and RemoveWhere, through which every removal
 * passes, takes them off again. UseBuff clears the source's old buff first, so a source id appears
 * at most once. Time passes only through AdvanceBuffActiveTime.
 */
#include "model/status/buff_info_manager.h"

#include "foundation/zorvi_util.h"
#include "model/lookup.h"

namespace zorvi {
namespace {

constexpr char PREFS_KEY_BUFF_COUNT[] = "P_K_ST_BUF_I_MA_CNT";
constexpr char MOVE_SPEED_SOURCE_ID[] = "SkillQuickBreath";
/// Far more than there are sources of buffs, of which a character holds each at most once.
constexpr int MOST_STORED_BUFFS = 1000;

}  // namespace

bool BuffInfoManager::UseBuff(BuffInfo buff) {
    if (IsBuffLowLevelThanCurrentBuff(buff)) return false;
    RemoveBuff(buff.SourceID);
    for (StatusChangeInfo& change : buff.Items) change.ReflectBuff(target, random);
    // One-time changes are final: they are never listed, so no removal can revert them.
    if (buff.BuffTimeType != BuffTimeType::OneTime) Items.push_back(std::move(buff));
    return true;
}

// Compares only the first change, and only between timed buffs with equally many changes. With +6
// running, +4 is refused, while another +6 is accepted and starts the time afresh.
bool BuffInfoManager::IsBuffLowLevelThanCurrentBuff(const BuffInfo& buff) const {
    if (!buff.IsTimed() || !buff.IsRegistBuff()) return false;
    const BuffInfo* running = Find(buff.SourceID);
    return running && running->Items.size() == buff.Items.size() &&
           buff.Items.front().ChangeValueMax < running->Items.front().ChangeValueMax;
}

void BuffInfoManager::RemoveBuff(std::string_view sourceID) {
    // The id may be a view into the very buff that goes.
    RemoveWhere([id = std::string(sourceID)](const BuffInfo& buff) { return buff.SourceID == id; });
}

void BuffInfoManager::RemoveAllBuff() {
    RemoveWhere([](const BuffInfo&) { return true; });
}

void BuffInfoManager::RemoveBuffFromSourceIDList(const std::vector<std::string>& sourceIDs) {
    RemoveWhere([&](const BuffInfo& buff) { return std::ranges::count(sourceIDs, buff.SourceID) > 0; });
}

void BuffInfoManager::RemoveTimeLimitBuff() {
    RemoveWhere(&BuffInfo::IsTimed);
}

bool BuffInfoManager::AdvanceBuffActiveTime(float sec) {
    // Removal comes before the subtraction, so a buff that reaches 0 in this call stays until the
    // next one. The result speaks only of buffs removed in this call.
    const bool existsRemoveBuff =
        RemoveWhere([](const BuffInfo& buff) { return buff.IsTimed() && buff.RemainingActiveSec <= 0.0f; });
    for (BuffInfo& buff : Items)
        if (buff.IsTimed()) buff.RemainingActiveSec -= sec;
    return existsRemoveBuff;
}

bool BuffInfoManager::RemoveWhere(const std::function<bool(const BuffInfo&)>& shouldGo) {
    // Reverting raises status events, so the list is settled before any of it.
    std::vector<BuffInfo> removed;
    // Copies are taken because they carry the applied amounts that the revert needs after the
    // originals are erased.
    std::ranges::copy_if(Items, std::back_inserter(removed), shouldGo);
    std::erase_if(Items, shouldGo);
    for (const BuffInfo& buff : removed)
        for (const StatusChangeInfo& change : buff.Items) change.RemoveBuff(target);
    return !removed.empty();
}

const BuffInfo* BuffInfoManager::Find(std::string_view sourceID) const {
    return FindRecord(Items, &BuffInfo::SourceID, sourceID);
}

bool BuffInfoManager::HasMoveSpeedBuff() const {
    return Find(MOVE_SPEED_SOURCE_ID) != nullptr;
}

void BuffInfoManager::Write(SaveWriter& out, int slot) const {
    out.Write(ZorviUtil::GetPrefsKey(PREFS_KEY_BUFF_COUNT, slot), static_cast<int>(Items.size()));
    for (int index = 0; index < std::ssize(Items); ++index) Items[index].Write(out, slot, index);
}

void BuffInfoManager::Read(const SaveReader& in, int slot) {
    // Reverts the current buffs before any saved one is applied, so the two sets do not add up on
    // the target.
    RemoveAllBuff();
    const int count = in.InRange(in.Required(ZorviUtil::GetPrefsKey(PREFS_KEY_BUFF_COUNT, slot), 0), 0,
                                 MOST_STORED_BUFFS, "buff count");
    // Going through UseBuff adds the changes to the status again, with a new draw where a change
    // has a range. Entries without a source id are dropped.
    for (int index = 0; index < count; ++index)
        if (BuffInfo buff = BuffInfo::Read(in, slot, index); !buff.SourceID.empty()) UseBuff(std::move(buff));
}

}  // namespace zorvi
