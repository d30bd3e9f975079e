/*
 * Works the game's dialogs by widget name, with waits and scrolling in front of each tap. The
 * lookups for skills and items turn an id into the name of the button that shows it, and the taps
 * all go through Tap.
 */
#include "support/playtest/bot/menus.h"

#include "foundation/co.h"
#include "ui/dialogs/growth/skill_button.h"
#include "ui/dialogs/item_list/item_browser.h"

namespace playtest {
namespace {

// Longest wait for a widget to come within reach.
constexpr float PATIENCE_SECONDS = 30;
// Bounds the search in Pick, so that an icon that never shows up ends in Tap instead of an endless
// loop.
constexpr int MOST_SWIPES = 40;

}  // namespace

void Menus::Tap(std::string_view name) {
    session.RunUntil(
        [&] {
            // Looked up anew on each try, as the widget may appear only while the frames run.
            GameObject* widget = player.Find(name);
            if (widget) Widgets::ScrollIntoView(*widget);
            return widget && !player.GetWidgets().IsCovered(*widget);
        },
        PATIENCE_SECONDS);
    // A message box in the way explains the failure better than a missing button would. Buttons of
    // the box itself can be reached and pass this test.
    if (player.Find("TextMessage") && !player.CanReach(name))
        throw Failure(fmt::format("instead of {} there is the message \"{}\"", name, player.Read("TextMessage")));
    player.Tap(name);
}

void Menus::AnswerAll(std::string_view button) {
    while (player.Find("TextMessage")) Tap(button);
}

std::string Menus::ButtonOfSkill(std::string_view skillID) {
    for (const SkillButton* button : player.Require("SkillListContent").GetAllInChildren<SkillButton>())
        if (button->SkillID() == skillID) return button->Object().Name();
    throw Failure(fmt::format("skill {} is not offered", skillID));
}

void Menus::ShowGenre(ItemGenreType genre) {
    Tap(fmt::format("ButtonItemGenre{}", EnumName(genre)));
}

void Menus::Pick(const ItemBase& item) {
    ItemBrowser& browser = *Ref(player.Require("ButtonItemSort").GetInParents<ItemBrowser>());
    const ItemList& shown = browser.ShownList().ListItem;
    const ItemPtr listed = shown.Find(item.ID, item.SubID);
    if (!listed) throw Failure(item.Name() + " is not in the item list");
    // Icons are named by their place in the list shown, so the index must come from that list and
    // not from the hero's bag.
    const std::string icon = CO::PRIFIX_ITEM_LIST_BUTTON_NAME + std::to_string(shown.IndexOf(*listed));
    for (int swipe = 0; swipe < MOST_SWIPES && !player.Find(icon); ++swipe) player.Drag("ItemGrid", {0, 400}, 0.2f);
    Tap(icon);
}

}  // namespace playtest
