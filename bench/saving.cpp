#include "bench.h"
#include "support/heroes.h"
#include "support/scratch_folder.h"
#include "support/started_game.h"

namespace {

using namespace zorvi;

constexpr int RUNS = 21;
constexpr int SPARE_ITEMS = 100;

/// Three well-played characters, each with a full bag of rare drops.
void FillSlots(ZorviGameManager& game) {
    for (const auto& hero : game.PlayerCharacterManager().Items) {
        support::MakeWellPlayed(*hero);
        const ItemManager& master = game.ItemManagerMaster();
        for (int spare = 1; spare <= SPARE_ITEMS; ++spare) {
            const std::string& id = master.ListItem[master.ListItem.Count() - spare]->ID;
            hero->ItemManager.ListItem.Add(master.GetLotteryRarityItem(id, true, false, Difficulty::Normal));
        }
    }
    game.PlayerCharacterManager().SelectPlayerCharacter(0);
}

void MeasureSaving(bench::Figures& figures) {
    const support::ScratchFolder folder;
    KeyValueStore store(folder.Path());
    {
        support::StartedGame run({.store = &store});
        ZorviGameManager& game = run.Game();
        FillSlots(game);
        figures["full_save_ms"] = bench::MedianMilliseconds(RUNS, [&] {
            // As after a floor: the bag has shifted, so most of its lines have changed.
            game.PlayerInfo().AddGold(1);
            run.Hero().ItemManager.NextSort();
            game.Save(SavePoint::Dungeon);
        });
    }
    // A new world each time: texts, every table, the wallet and three slots, and the commit of the boot count.
    figures["start_up_load_ms"] =
        bench::MedianMilliseconds(RUNS, [&] { const support::StartedGame run({.store = &store}); });
}

const bench::Measurement SAVING("saving", MeasureSaving);

}  // namespace
