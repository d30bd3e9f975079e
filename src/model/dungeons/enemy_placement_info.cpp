/*
 * Turns a dungeon's placement table into enemy lists, with a row for each floor and a cell for
 * each entry.
 */
#include "model/dungeons/enemy_placement_info.h"

#include "foundation/co.h"

namespace zorvi {

EnemyPlacementInfoManager::EnemyPlacementInfoManager(const Table& table) {
    for (const TableRow& row : table) {
        // A row without cells still adds a floor, which keeps the numbering right.
        std::vector<EnemyPlacementInfo>& floor = floors.emplace_back();
        for (int cell = 0; cell < row.Count(); ++cell) {
            const TableRow entry = row.List(cell, ',');
            floor.push_back({entry.Text(CO::CSV_INDEX_ENEMY_PLACEMENT_INFO_ENEMY_ID),
                             entry.Int(CO::CSV_INDEX_ENEMY_PLACEMENT_INFO_ENEMY_COUNT)});
        }
    }
}

}  // namespace zorvi
