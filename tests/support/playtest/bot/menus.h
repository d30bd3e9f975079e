#pragma once

#include "support/playtest/bot/build.h"
#include "support/playtest/player.h"
#include "ui/dialogs/item_list/item_dialog_mode.h"

namespace playtest {

/// What the bot's errands share: its build, its character, and a finger that is patient with dialogs.
class Menus {
public:
    Menus(Session& session, const Build& build) : build(build), session(session) {}

    const Build& build;
    const PlayerCharacter& Hero() const { return session.Game().CurrentPlayerCharacter(); }
    const PlayerInfo& Wallet() const { return session.Game().PlayerInfo(); }

    /// Waits for the widget to come within reach first.
    void Tap(std::string_view name);
    /// Leaves the topmost dialog or box.
    void Close() { Tap("ButtonClose"); }
    /// Gives that answer to every box that is up.
    void AnswerAll(std::string_view button);

    /// The name of its button in the skill dialog that is open.
    std::string ButtonOfSkill(std::string_view skillID);

    // In the item list.
    void ShowGenre(ItemGenreType genre);
    /// Scrolls to an item of the genre shown, and taps it.
    void Pick(const ItemBase& item);

private:
    Session& session;
    Player player{session};
};

// The errands. Each opens no dialog when there is nothing to do in it.

/// Spends status and skill points, and sets the skill shortcuts. In the town or on a floor.
void Grow(Menus& menus);
/// Puts on the best gear that it owns, and its potions on the shortcuts. In the town or on a floor.
void DressUp(Menus& menus);
void ClaimQuests(Menus& menus);
/// Sells what is outgrown, and buys potions and the next gear.
void Shop(Menus& menus);
/// Refines its gear as far as is safe, and keeps `keptGems`.
void Refine(Menus& menus, int keptGems);
/// Gives the weapon in hand the element that a dungeon fears, when there are gold and crystals for it.
void ChangeElement(Menus& menus, const DungeonInfo& dungeon);

}  // namespace playtest
