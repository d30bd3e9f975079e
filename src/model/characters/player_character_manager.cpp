/*
 * Keeps the list of character slots with the index of the selected one, and saves and loads both.
 * Slots are replaced, not reset, so whoever still shares an old one keeps a valid object. A slot's
 * position in the list equals its own index, which its save keys are built from. Backups leave the
 * selection out, and after a load the index names an occupied slot or none.
 */
#include "model/characters/player_character_manager.h"

#include "foundation/co.h"

namespace zorvi {
namespace {

constexpr char PREFS_KEY_PLAYER_CHARACTER_COUNT[] = "P_K_PL_CNT";
constexpr char PREFS_KEY_LAST_SELECTED_CHARACTER_INDEX[] = "P_K_LAST_SEL_CHA_INDEX";

}  // namespace

PlayerCharacterManager PlayerCharacterManager::Clone() const {
    PlayerCharacterManager copy(*masters);
    for (const auto& slot : Items) copy.Items.push_back(slot->Clone());
    copy.selectIndex = selectIndex;
    return copy;
}

// SelectPlayerCharacter stores an index unchecked, so the bounds are tested here before the list
// is touched.
bool PlayerCharacterManager::IsSelected() const {
    return selectIndex >= 0 && selectIndex < std::ssize(Items) && !Items[selectIndex]->IsEmpty;
}

std::shared_ptr<PlayerCharacter> PlayerCharacterManager::EmptySlot(int index) const {
    return std::make_shared<PlayerCharacter>(*masters, index, CO::PLAYER_DEFAULT_CHARACTER_ID,
                                             CO::PLAYER_DEFAULT_CHARACTER_NAME);
}

void PlayerCharacterManager::AddNewCharacter(std::string characterID, std::string characterName) {
    const int index = static_cast<int>(Items.size());
    if (index >= CO::PLAYER_DEFAULT_COUNT) throw std::runtime_error("Player character count is max");
    Items.push_back(
        std::make_shared<PlayerCharacter>(*masters, index, std::move(characterID), std::move(characterName)));
}

bool PlayerCharacterManager::InitProcessPlayerCharacter() {
    // Taken before the loop, which fills the list and would make the answer false.
    const bool isShort = std::ssize(Items) < CO::PLAYER_DEFAULT_COUNT;
    while (std::ssize(Items) < CO::PLAYER_DEFAULT_COUNT)
        AddNewCharacter(CO::PLAYER_DEFAULT_CHARACTER_ID, CO::PLAYER_DEFAULT_CHARACTER_NAME);
    return isShort;
}

std::shared_ptr<PlayerCharacter> PlayerCharacterManager::DeleteCurrentPlayerCharacter() {
    const int index = std::exchange(selectIndex, CO::NOT_SELECTED_INDEX);
    // With nothing selected the index is -1, which at() receives as a huge unsigned number and
    // throws. The replacement takes the same index, so the other slots keep their positions and
    // keys.
    return std::exchange(Items.at(index), EmptySlot(index));
}

void PlayerCharacterManager::Write(SaveWriter& out, int) const {
    out.Write(PREFS_KEY_PLAYER_CHARACTER_COUNT, static_cast<int>(Items.size()));
    for (const auto& slot : Items) slot->Write(out);
    if (!out.IsBackup()) out.Write(PREFS_KEY_LAST_SELECTED_CHARACTER_INDEX, selectIndex);
}

void PlayerCharacterManager::Read(const SaveReader& in, int) {
    // A backup has to hold the full set of slots. An ordinary save may hold fewer, and
    // InitProcessPlayerCharacter can add the rest.
    const int fewest = in.IsBackup() ? CO::PLAYER_DEFAULT_COUNT : 0;
    const int count = in.InRange(in.Required(PREFS_KEY_PLAYER_CHARACTER_COUNT, 0), fewest, CO::PLAYER_DEFAULT_COUNT,
                                 "player character count");
    Items.clear();
    // Each slot is created with its index first, because reading looks up its keys by that index.
    for (int index = 0; index < count; ++index) Items.emplace_back(EmptySlot(index))->Read(in);

    if (!in.IsBackup()) selectIndex = in.Optional(PREFS_KEY_LAST_SELECTED_CHARACTER_INDEX, CO::NOT_SELECTED_INDEX);
    // Drops an index that is out of range or points to an empty slot. For a backup this tests the
    // selection made before the load.
    if (!IsSelected()) selectIndex = CO::NOT_SELECTED_INDEX;
}

}  // namespace zorvi
