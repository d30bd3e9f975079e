/*
 * Measures a weapon list of a thousand entries: opening it, drawing it and scrolling to its end.
 * The town alone is drawn first as a base, then the same session opens the dialog, once cold and
 * then repeatedly. Game frames and drawing are timed apart, so that the cost of the list's logic
 * can be told from that of its pixels.
 */
#include <sstream>

#include "bench.h"
#include "engine/platform/window.h"
#include "engine/render/gpu/draw_state.h"
#include "engine/render/renderer.h"
#include "engine/widgets/controls/scroll_view.h"
#include "support/playtest/script.h"
#include "ui/dialogs/item_list/item_list_dialog_manager.h"

namespace {

using namespace playtest;

constexpr int ENTRY_COUNT = 1000;
constexpr glm::ivec2 SCREEN{540, 960};

void FillBagWithWeapons(ZorviGameManager& game) {
    ItemManager& bag = game.CurrentPlayerCharacter().ItemManager;
    // Goes over the master list again and again, and the inner check stops it in mid-pass. If 300
    // weapons add an entry each, the fourth pass ends after 100. The master list must hold a
    // weapon, or the loop would not end.
    while (bag.ListItem.Count() < ENTRY_COUNT)
        for (const ItemPtr& item : game.ItemManagerMaster().ListItem)
            if (item->ItemType == ItemType::Weapon && bag.ListItem.Count() < ENTRY_COUNT) bag.AddCopies(*item);
}

/// Opening a bag of a thousand weapons, and a frame of flicking through it. The "drawn" figures are to be set
/// beside that of the town alone.
void MeasureItemList(bench::Figures& figures) {
    EnsureGraphicsContext();
    Session session({.size = SCREEN});
    std::ostringstream answers;
    Script script(session, answers);
    for (const char* line : {"given hero", "scene HomeScene", "until ButtonItem"}) script.Execute(line);
    FillBagWithWeapons(session.Game());

    RenderTarget target(SCREEN);
    const auto draw = [&] {
        session.GetWorld().Get<Renderer>().DrawFrame(target);
        FinishDrawing();
    };
    figures["town_drawn_ms"] = bench::MedianMilliseconds(9, draw);

    auto& list = *session.GetWorld().FindComponent<ItemListDialogManager>();
    // The frame is timed along with the call, so that work left to the next update counts too.
    const auto open = [&] {
        list.ShowDialog(ItemDialogMode::OwnItemList, {}, ItemType::Weapon);
        session.RunFrame();
    };
    // The first opening and its first drawing can be had only once in a session, so they precede
    // the repeated ones.
    figures["item_list_first_open_ms"] = bench::Milliseconds(open);
    figures["item_list_first_drawn_ms"] = bench::Milliseconds(draw);
    figures["item_list_open_ms"] = bench::MedianMilliseconds(9, open);

    auto& view = script.player.Require("ItemGrid").Require<ScrollView>();
    std::vector<double> frames, drawings;
    // Moves on by 100 at a time: a range of 950 takes ten steps. The list has to be longer than
    // its view, since Percentile throws if there are no samples.
    while (view.Offset().y < view.Range().y) {
        view.SetOffset(view.Offset() + Vec2(0, 100));
        frames.push_back(bench::Milliseconds([&] { session.RunFrame(); }));
        drawings.push_back(bench::Milliseconds(draw));
    }
    figures["item_list_scroll_p99_ms"] = bench::Percentile(frames, 99);
    figures["item_list_scroll_drawn_ms"] = bench::Percentile(drawings, 50);
}

const bench::Measurement ITEM_LIST("item_list", MeasureItemList);

}  // namespace
