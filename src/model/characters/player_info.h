#pragma once

#include "model/saves/save_data.h"

namespace zorvi {

/// The wallet that the three characters share. Spending stops at 0, so callers check the balance first.
class PlayerInfo final : public SaveData {
public:
    void AddGem(int count);
    void UseGem(int count);
    void AddGold(int count);
    void UseGold(int count);
    void GiveDeathPenalty();

    std::string GemString() const;
    std::string GoldString() const;

    void Write(SaveWriter& out, int = 0) const override;
    void Read(const SaveReader& in, int = 0) override;

    int Gem = 0;
    int Gold = 0;
};

}  // namespace zorvi
