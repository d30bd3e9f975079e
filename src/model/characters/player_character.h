#pragma once

#include "model/characters/master_data.h"
#include "model/characters/player_profile.h"
#include "model/characters/player_status_manager.h"
#include "model/characters/shortcut_manager.h"
#include "model/items/equip_manager.h"

namespace zorvi {

/// One save slot: a profile and everything that the character owns. A body built from a slot keeps it alive
/// through shared_from_this(), since login, deletion and restore replace slots.
class PlayerCharacter final : public PlayerProfile,
                              public SaveData,
                              public std::enable_shared_from_this<PlayerCharacter> {
public:
    /// An empty slot. Throws for an id that the player table lacks.
    PlayerCharacter(const MasterData& masters, int characterIndex, std::string characterID, std::string characterName);

    ~PlayerCharacter();

    /// A copy that shares nothing with this slot and has no listeners.
    std::shared_ptr<PlayerCharacter> Clone() const;

    /// These use CharacterIndex as the slot.
    void Write(SaveWriter& out, int = 0) const override;
    void Read(const SaveReader& in, int = 0) override;

    const MasterData& masters;
    const PlayerCharacterBaseInfo* CharacterBaseInfo;
    const std::shared_ptr<PlayerStatusManager> StatusManager;
    zorvi::ItemManager ItemManager;
    zorvi::SkillManager SkillManager;
    BuffInfoManager BuffManager;
    zorvi::EquipManager EquipManager;
    zorvi::ShortcutManager ShortcutManager;
    zorvi::DungeonManager DungeonManager;
    zorvi::EnemyCharacterManager EnemyCharacterManager;
    zorvi::QuestManager QuestManager;

private:
    PlayerCharacter(const PlayerCharacter& source);

    void LinkManagers();
};

}  // namespace zorvi
