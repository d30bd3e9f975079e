#pragma once

#include "model/zorvi_game_manager.h"
#include "support/heroes.h"

namespace bench {

/// Saves three well-played characters, each with a bag of a hundred rare drops, and selects the first.
inline void FillSlots(zorvi::ZorviGameManager& game) {
    constexpr int SPARE_ITEMS = 100;
    const zorvi::ItemManager& master = game.ItemManagerMaster();
    for (const auto& hero : game.PlayerCharacterManager().Items) {
        support::MakeWellPlayed(*hero);
        for (int spare = 1; spare <= SPARE_ITEMS; ++spare) {
            const std::string& id = master.ListItem[master.ListItem.Count() - spare]->ID;
            hero->ItemManager.ListItem.Add(master.GetLotteryRarityItem(id, true, false, zorvi::Difficulty::Normal));
        }
    }
    game.PlayerCharacterManager().SelectPlayerCharacter(0);
    game.Save(zorvi::SavePoint::Slots);
}

}  // namespace bench
