#pragma once

#include "model/model_context.h"

namespace zorvi {

struct EnemyPlacementInfo {
    std::string EnemyCharacterID;
    int EnemyCount = 0;
};

/// Which enemies each floor of a dungeon holds.
class EnemyPlacementInfoManager {
public:
    explicit EnemyPlacementInfoManager(const Table& table);

    /// Floors count from 1; one outside the table throws.
    const std::vector<EnemyPlacementInfo>& GetEnemyPlacementInfoList(int level) const { return floors.at(level - 1); }
    int FloorCount() const { return static_cast<int>(floors.size()); }

private:
    std::vector<std::vector<EnemyPlacementInfo>> floors;
};

}  // namespace zorvi
