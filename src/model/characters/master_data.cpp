/*
 * Builds the master lists and fills them from the tables in order of dependency. The initializers
 * connect the managers with one another, and the body then loads the rows.
 */
#include "model/characters/master_data.h"

#include "foundation/co.h"
#include "model/lookup.h"

namespace zorvi {

MasterData::MasterData(const ModelContext& context, const MasterTables& tables, const ThemeExists& themeExists)
    : context(context),
      RareContentManager(context.random, SkillManagerMaster),
      itemContext{context, RareContentManager},
      ItemManagerMaster(itemContext),
      ShopItemList(NewItemList()),
      DungeonManagerMaster(context),
      QuestManagerMaster(context),
      growth(tables) {
    // Each table may refer to those before it.
    EquipOptionManagerMaster.LoadFromFile(tables.Rows(CO::FILE_PATH_EQUIP_OPTION));
    // Needs the equip options loaded just above.
    RareContentManager.LoadFromFile(tables.Rows(CO::FILE_PATH_RARE_CONTENT), EquipOptionManagerMaster);
    ItemManagerMaster.LoadFromFile(ItemMasterType::ItemMaster, tables);
    ShopItemList.LoadFromFile(ItemMasterType::ItemShop, tables);
    SkillManagerMaster.LoadFromFile(context, tables.Rows(SkillManager::GetSkillFilePath(JobType::Novice)));
    DungeonManagerMaster.LoadFromFile(tables, themeExists);
    // Looked up after the dungeons are loaded and before the quests, which take this dungeon's
    // name.
    const DungeonInfo& firstDungeon =
        Known(DungeonManagerMaster.GetDungeonInfo(DungeonType::Dungeon_001), "dungeon", "Dungeon_001");
    QuestManagerMaster.LoadFromFile(tables.Rows(CO::FILE_PATH_QUEST_MASTER), firstDungeon.Name());
    // Enemies keep the addresses of the context and of ItemManagerMaster, so both must stay in
    // place while an enemy is in use.
    EnemyCharacterManagerMaster.LoadFromFile(context, ItemManagerMaster, tables.Rows(CO::FILE_PATH_ENEMY_INFO));
}

}  // namespace zorvi
