/*
 * Assembles one character slot out of its managers, wires them to each other, and copies, saves
 * and loads the whole. Status, skills, equipment and buffs point into one another within the same
 * slot, so both constructors run the linking step, and the destructor cuts the links of the
 * status, which can outlive the slot. Saving and loading go through the same nine sections under
 * the slot's index, but in a different order, because the status can only be restored on top of
 * the others.
 */
#include "model/characters/player_character.h"

#include "model/lookup.h"

namespace zorvi {
namespace {

// The result points into the master tables, so these have to outlive every slot built on them.
const PlayerCharacterBaseInfo* BaseInfoOf(const MasterData& masters, const std::string& characterID) {
    return &Known(masters.growth.characters.GetPlayerCharacterBaseInfo(characterID), "character id", characterID);
}

}  // namespace

// Members are initialized in the order the class declares them, and that order matters: buffs need
// the status, equipment needs items, buffs, status and skills, and shortcuts need items and
// skills. The id is looked up through the CharacterID member, since the parameter has been moved
// from by then.
PlayerCharacter::PlayerCharacter(const MasterData& masters, int characterIndex, std::string characterID,
                                 std::string characterName)
    : PlayerProfile{.CharacterName = std::move(characterName),
                    .CharacterID = std::move(characterID),
                    .CharacterIndex = characterIndex},
      masters(masters),
      CharacterBaseInfo(BaseInfoOf(masters, CharacterID)),
      StatusManager(std::make_shared<PlayerStatusManager>(masters.context.random, masters.growth, *CharacterBaseInfo)),
      ItemManager(masters.NewItemList()),
      SkillManager(masters.SkillManagerMaster),
      BuffManager(*StatusManager, masters.context.random),
      EquipManager(ItemManager, BuffManager, *StatusManager, SkillManager),
      ShortcutManager(masters.ItemManagerMaster, ItemManager, SkillManager),
      DungeonManager(masters.DungeonManagerMaster),
      EnemyCharacterManager(masters.EnemyCharacterManagerMaster.Clone()),
      QuestManager(masters.QuestManagerMaster) {
    LinkManagers();
    DungeonManager.UpdateDungeonBuildSeed();
}

// Buffs, equipment and shortcuts hold references to their neighbours, so they are built anew
// around this slot's own managers and only then given the source's contents. Copying them whole
// would leave them working on the source.
PlayerCharacter::PlayerCharacter(const PlayerCharacter& source)
    : PlayerProfile(source),
      SaveData(source),
      enable_shared_from_this(source),
      masters(source.masters),
      CharacterBaseInfo(source.CharacterBaseInfo),
      StatusManager(source.StatusManager->Clone()),
      ItemManager(source.ItemManager.Clone()),
      SkillManager(source.SkillManager),
      BuffManager(*StatusManager, masters.context.random),
      EquipManager(ItemManager, BuffManager, *StatusManager, SkillManager),
      ShortcutManager(masters.ItemManagerMaster, ItemManager, SkillManager),
      DungeonManager(source.DungeonManager),
      EnemyCharacterManager(source.EnemyCharacterManager.Clone()),
      QuestManager(source.QuestManager) {
    // The cloned status arrives with the source's handlers. They go before LinkManagers installs
    // this slot's own.
    StatusManager->ClearEvents();
    LinkManagers();
    // The cloned status already holds what these add.
    BuffManager.Items = source.BuffManager.Items;
    EquipManager.AssignSlots(source.EquipManager);
    ShortcutManager.AssignSlots(source.ShortcutManager);
}

PlayerCharacter::~PlayerCharacter() {
    // A hit in flight may keep the status a little longer.
    StatusManager->SetManager(nullptr, nullptr);
    // The handler captures this slot, so a status that lives on must not be able to call it.
    StatusManager->LevelUpEvent = nullptr;
}

// The copy constructor is private, which std::make_shared cannot reach, hence the plain new.
std::shared_ptr<PlayerCharacter> PlayerCharacter::Clone() const {
    return std::shared_ptr<PlayerCharacter>(new PlayerCharacter(*this));
}

// The links are addresses of members of this very object, so a copy has to set its own.
void PlayerCharacter::LinkManagers() {
    SkillManager.SetManager({.status = StatusManager.get(), .equipment = &EquipManager, .buffs = &BuffManager});
    StatusManager->SetManager(&EquipManager, &SkillManager);
    StatusManager->LevelUpEvent = [this](int level) { SkillManager.LevelUpEvent(level); };
}

void PlayerCharacter::Write(SaveWriter& out, int) const {
    WriteProfile(out);
    const SaveData* const sections[] = {&ItemManager,    &SkillManager,          StatusManager.get(),
                                        &BuffManager,    &EquipManager,          &ShortcutManager,
                                        &DungeonManager, &EnemyCharacterManager, &QuestManager};
    for (const SaveData* section : sections) section->Write(out, CharacterIndex);
}

void PlayerCharacter::Read(const SaveReader& in, int) {
    ReadProfile(in);
    // The profile just read may name another character than the one the slot was built with. The
    // status needs the matching HP and SP factors before its section is read.
    CharacterBaseInfo = BaseInfoOf(masters, CharacterID);
    StatusManager->SetBaseInfo(*CharacterBaseInfo);

    // The status comes last, so that HP and SP are clamped to maxima that include equipment and buffs.
    SaveData* const sections[] = {&ItemManager,           &SkillManager,    &BuffManager,
                                  &EquipManager,          &ShortcutManager, &DungeonManager,
                                  &EnemyCharacterManager, &QuestManager,    StatusManager.get()};
    for (SaveData* section : sections) section->Read(in, CharacterIndex);
    SkillManager.UpdateExecuteBuffSkillContents();
}

}  // namespace zorvi
