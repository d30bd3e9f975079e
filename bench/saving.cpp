#include "bench.h"
#include "full_slots.h"
#include "support/scratch_folder.h"
#include "support/started_game.h"

namespace bench {
namespace {

using namespace zorvi;

constexpr int RUNS = 21;

double SaveMilliseconds(KeyValueStore& store) {
    support::StartedGame run({.store = &store});
    ZorviGameManager& game = run.Game();
    FillSlots(game);
    return MedianMilliseconds(RUNS, [&] {
        // As after a floor: the bag has shifted, so most of its lines have changed.
        game.PlayerInfo().AddGold(1);
        run.Hero().ItemManager.NextSort();
        game.Save(SavePoint::Dungeon);
    });
}

/// The store's file, the texts, every table, the wallet and three slots, and the commit of the boot count.
void StartUp(const std::filesystem::path& folder) {
    KeyValueStore store(folder);
    const support::StartedGame run({.store = &store});
}

}  // namespace

Figures MeasureSaving() {
    const support::ScratchFolder folder;
    Figures figures;
    {
        KeyValueStore store(folder.Path());
        figures["save_ms"] = SaveMilliseconds(store);
    }
    figures["start_up_load_ms"] = MedianMilliseconds(RUNS, [&] { StartUp(folder.Path()); });
    return figures;
}

}  // namespace bench
