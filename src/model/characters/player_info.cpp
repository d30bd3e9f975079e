/*
 * Changes, formats and saves the gem and gold balances. The add and use methods share one clamp
 * that holds a balance between 0 and its cap, and loading checks against the same limits.
 */
#include "model/characters/player_info.h"

#include "foundation/co.h"
#include "foundation/zorvi_util.h"

namespace zorvi {
namespace {

constexpr char PREFS_KEY_PLAYER_INFO_GEM_COUNT[] = "P_K_GEM_CNT";
constexpr char PREFS_KEY_PLAYER_INFO_GOLD_COUNT[] = "P_K_GOLD_CNT";

// The sum is formed in 64 bits, so it cannot overflow: 2,147,483,000 plus 1,000 is cut to the gem
// cap of 2,147,483,647. A balance of 50 with a change of -80 ends at 0.
int Balance(int balance, int64_t change, int cap) {
    return static_cast<int>(std::clamp<int64_t>(balance + change, 0, cap));
}

}  // namespace

void PlayerInfo::AddGem(int count) {
    Gem = Balance(Gem, count, INT32_MAX);
}

void PlayerInfo::UseGem(int count) {
    // Widened before the minus sign, since negating the lowest int would overflow.
    Gem = Balance(Gem, -int64_t{count}, INT32_MAX);
}

void PlayerInfo::AddGold(int count) {
    Gold = Balance(Gold, count, CO::PLAYER_MAX_GOLD);
}

void PlayerInfo::UseGold(int count) {
    Gold = Balance(Gold, -int64_t{count}, CO::PLAYER_MAX_GOLD);
}

void PlayerInfo::GiveDeathPenalty() {
    // UseGold takes an int, so a fraction in the product is dropped.
    UseGold(Gold * CO::DEATH_PENALTY_RATE_GOLD);
}

std::string PlayerInfo::GemString() const {
    return ZorviUtil::WithCommma(Gem);
}

std::string PlayerInfo::GoldString() const {
    return ZorviUtil::WithCommma(Gold);
}

void PlayerInfo::Write(SaveWriter& out, int) const {
    out.Write(PREFS_KEY_PLAYER_INFO_GEM_COUNT, Gem);
    out.Write(PREFS_KEY_PLAYER_INFO_GOLD_COUNT, Gold);
}

void PlayerInfo::Read(const SaveReader& in, int) {
    Gem = in.NotNegative(in.Required(PREFS_KEY_PLAYER_INFO_GEM_COUNT, CO::PLAYER_DEFUALT_GEM), "gem count");
    Gold = in.InRange(in.Required(PREFS_KEY_PLAYER_INFO_GOLD_COUNT, CO::PLAYER_DEFUALT_GOLD), 0, CO::PLAYER_MAX_GOLD,
                      "gold count");
}

}  // namespace zorvi
