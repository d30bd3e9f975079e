#pragma once

#include "model/characters/player_character.h"

namespace zorvi {

/// The character slots, and which of them is selected.
class PlayerCharacterManager final : public SaveData {
public:
    explicit PlayerCharacterManager(const MasterData& masters) : masters(&masters) {}
    PlayerCharacterManager(PlayerCharacterManager&&) = default;
    PlayerCharacterManager& operator=(PlayerCharacterManager&&) = default;

    PlayerCharacterManager Clone() const;

    /// Throws while no slot is selected.
    PlayerCharacter& CurrentPlayerCharacter() const { return *Items.at(selectIndex); }
    /// -1 for none.
    int SelectIndex() const { return selectIndex; }
    void SelectPlayerCharacter(int listIndex) { selectIndex = listIndex; }
    /// A slot is selected, and it holds a character.
    bool IsSelected() const;

    /// Appends an empty slot. Throws when there are three.
    void AddNewCharacter(std::string characterID, std::string characterName);
    /// Appends empty slots until there are three. True when it added one.
    bool InitProcessPlayerCharacter();
    /// Puts an empty slot in place of the selected one, selects none, and returns the character removed.
    std::shared_ptr<PlayerCharacter> DeleteCurrentPlayerCharacter();

    void Write(SaveWriter& out, int = 0) const override;
    /// Replaces every slot.
    void Read(const SaveReader& in, int = 0) override;

    std::vector<std::shared_ptr<PlayerCharacter>> Items;

private:
    std::shared_ptr<PlayerCharacter> EmptySlot(int index) const;

    const MasterData* masters;
    int selectIndex = -1;
};

}  // namespace zorvi
