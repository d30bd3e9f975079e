#pragma once

#include "model/characters/enemy_character_manager.h"
#include "model/dungeons/dungeon_manager.h"
#include "model/quests/quest_manager.h"
#include "model/status/growth_tables.h"

namespace zorvi {

/// Every master table, read once. Characters copy from it what they keep progress in, and refer to the rest.
struct MasterData {
    /// Throws when a table is missing or ill-formed.
    MasterData(const ModelContext& context, const MasterTables& tables, const ThemeExists& themeExists);
    MasterData(const MasterData&) = delete;

    /// An empty list, for an inventory or a view of one.
    ItemManager NewItemList() const { return ItemManager(itemContext, &ItemManagerMaster); }

    const ModelContext& context;
    EquipOptionManager EquipOptionManagerMaster;
    SkillManager SkillManagerMaster;
    zorvi::RareContentManager RareContentManager;
    ItemContext itemContext;
    ItemManager ItemManagerMaster;
    ItemManager ShopItemList;
    DungeonManager DungeonManagerMaster;
    QuestManager QuestManagerMaster;
    EnemyCharacterManager EnemyCharacterManagerMaster;
    GrowthTables growth;
};

}  // namespace zorvi
