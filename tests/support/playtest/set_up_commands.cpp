/*
 * Arranges the state a test begins from: the save, the device, the server and the scene. `given`
 * looks its first word up in a table of gifts, lets the gift read the other words and change the
 * game's model, and then saves the slots. The remaining commands act on the session or its device,
 * and some of them matter only to a game that starts afterwards.
 */
#include <fmt/format.h>

#include "support/heroes.h"
#include "support/playtest/script.h"
#include "support/server/stand_in_server.h"

namespace playtest {
namespace {

using Gift = std::function<void(ZorviGameManager&, Arguments&)>;

// The slot is selected first because everything after it works on the current character. Recovery
// follows the equipment, so that the hero starts full with it on.
void GiveHero(ZorviGameManager& game, Arguments& words) {
    game.PlayerCharacterManager().SelectPlayerCharacter(0);
    game.CurrentPlayerCharacter().GenerateCharacter(words.NextOr<std::string>("Ash"));
    game.CurrentPlayerCharacter().ReceivedInitialEquip();
    game.CurrentPlayerCharacter().StatusManager->FullRecovery();
    game.ConfigManager().IsPlayedOpening = true;
    game.TutorialManager().IsReceivedBasicOperatingInstructions = true;
    // Give saves only the slots, so the opening and tutorial flags need these saves of their own
    // to outlast a restart.
    game.Save(SavePoint::Settings);
    game.Save(SavePoint::Tutorial);
}

// Can only raise the level: from 3 to 5 takes two rounds, and a target at or below the present
// level just restores the hero. Each round grants the experience the level asks for, so that the
// two stay in step.
void GiveLevel(ZorviGameManager& game, Arguments& words) {
    PlayerStatusManager& status = *game.CurrentPlayerCharacter().StatusManager;
    for (int left = words.Next<int>() - status.Level; left > 0; --left) {
        status.IncExp(status.NeedExpValueForNextLevel());
        status.IncLevel();
    }
    status.FullRecovery();
}

void GiveItem(ZorviGameManager& game, Arguments& words) {
    const ItemPtr item = game.ItemManagerMaster().NewItem(words.Next());
    game.CurrentPlayerCharacter().ItemManager.AddCopies(*item, words.NextOr(1));
}

void GiveEquipped(ZorviGameManager& game, Arguments& words) {
    PlayerCharacter& hero = game.CurrentPlayerCharacter();
    hero.EquipManager.EquipItem(support::Give(hero, words.Next()));
}

// The words after the first number are shortcut slots, so `given skill X 1 0 2` puts the skill in
// slots 0 and 2. To name a slot, the number before it has to be written out.
void GiveSkill(ZorviGameManager& game, Arguments& words) {
    PlayerCharacter& hero = game.CurrentPlayerCharacter();
    const std::string id = words.Next();
    const SkillInfo& skill = support::Learn(hero, id, words.NextOr(1));
    while (!words.IsEmpty()) hero.ShortcutManager.ChangeSkillShortcut(words.Next<int>(), skill);
}

// The item must have been given before, since a shortcut is made only for something the hero owns.
void GiveShortcut(ZorviGameManager& game, Arguments& words) {
    PlayerCharacter& hero = game.CurrentPlayerCharacter();
    const ItemPtr item = hero.ItemManager.GetItem(words.Next());
    if (!item) throw Failure("the hero does not own that item");
    hero.ShortcutManager.ChangeItemShortcut(words.Next<int>(), *item);
}

// Answers the hero's own entry and not a copy, so what GiveCompleted writes to it stays.
DungeonInfo& DungeonOfID(DungeonManager& dungeons, const std::string& id) {
    const auto dungeon = std::ranges::find(dungeons.Items, id, &DungeonInfo::ID);
    if (dungeon == dungeons.Items.end()) throw Failure("there is no such dungeon");
    return *dungeon;
}

void GiveDeparture(ZorviGameManager& game, Arguments& words) {
    DungeonManager& dungeons = game.CurrentPlayerCharacter().DungeonManager;
    const DungeonInfo& dungeon = DungeonOfID(dungeons, words.Next());
    // The floor is capped at the dungeon's last: 99 in a dungeon of 10 floors becomes 10. With no
    // number it is the first.
    dungeons.SetDepartureInfo(dungeon.DungeonType, std::min(words.NextOr(1), dungeon.MaxLevel));
}

/// How many floors of a dungeon are done.
void GiveCompleted(ZorviGameManager& game, Arguments& words) {
    DungeonInfo& dungeon = DungeonOfID(game.CurrentPlayerCharacter().DungeonManager, words.Next());
    dungeon.CompleteLevel = words.Next<int>();
}

/// Kills of one kind of enemy, for the monster book and the quests.
void GiveKills(ZorviGameManager& game, Arguments& words) {
    PlayerCharacter& hero = game.CurrentPlayerCharacter();
    const auto enemy = hero.EnemyCharacterManager.GetEnemy(words.Next());
    if (!enemy) throw Failure("there is no such enemy");
    // The book and the quests keep separate counts, so each kill is reported to both, one at a
    // time.
    for (int left = words.NextOr(1); left > 0; --left) {
        enemy->IncKillCount();
        hero.QuestManager.DefeatEnemy(enemy->IsBoss);
    }
}

void GiveDifficulty(ZorviGameManager& game, Arguments& words) {
    game.CurrentPlayerCharacter().SelectDifficulty = words.Next<Difficulty>();
}

void GiveHP(ZorviGameManager& game, Arguments& words) {
    game.CurrentPlayerCharacter().StatusManager->SetHP(words.Next<int>());
}

// Takes back the flag that GiveHero sets, and so has to come after it in a script.
void ForgetTutorial(ZorviGameManager& game, Arguments&) {
    game.TutorialManager().IsReceivedBasicOperatingInstructions = false;
    game.Save(SavePoint::Tutorial);
}

// Needs an ID and a refinement; a rare content may follow. The item is completed before it joins
// the list, and it goes in unconfirmed.
void GiveGear(ZorviGameManager& game, Arguments& words) {
    const ItemPtr item = game.ItemManagerMaster().NewItem(words.Next());
    item->RefineryValue = words.Next<int>();
    if (!words.IsEmpty()) item->InjectRareContent(words.Next());
    item->IsConfirmed = false;
    game.CurrentPlayerCharacter().ItemManager.ListItem.Add(item);
}

// A gift reads only the words it needs. Any that remain are reported by the script when the
// command is over.
const std::map<std::string, Gift, std::less<>> GIFTS{
    {"completed", GiveCompleted},
    {"hero", GiveHero},
    {"veteran", [](ZorviGameManager& game, Arguments&) { support::MakeWellPlayed(game.CurrentPlayerCharacter()); }},
    {"level", GiveLevel},
    {"item", GiveItem},
    {"gear", GiveGear},
    {"equipped", GiveEquipped},
    {"skill", GiveSkill},
    {"shortcut", GiveShortcut},
    {"departure", GiveDeparture},
    {"hp", GiveHP},
    {"kills", GiveKills},
    {"difficulty", GiveDifficulty},
    {"untaught", ForgetTutorial},
    {"gold", [](ZorviGameManager& game, Arguments& words) { game.PlayerInfo().Gold = words.Next<int>(); }},
    {"gems", [](ZorviGameManager& game, Arguments& words) { game.PlayerInfo().Gem = words.Next<int>(); }},
};

void Give(Session& session, Arguments& words) {
    const std::string what = words.Next();
    const auto gift = GIFTS.find(what);
    // An unknown gift fails before the game is asked for, so it does not start one.
    if (gift == GIFTS.end()) throw Failure(fmt::format("there is no gift \"{}\"", what));
    gift->second(session.Game(), words);
    // Saving after every gift lets it survive a `restart`, which gives the game no chance to save.
    session.Game().Save(SavePoint::Slots);
}

void OpenScene(Session& session, const std::string& name) {
    session.GetWorld().scenes.Load(name);
    // Gives the new scene a frame before the next command looks at it.
    session.RunFrame();
}

}  // namespace

void AddSetUpCommands(Script& script) {
    Session& session = script.session;
    Script::Commands& commands = script.commands;
    commands["given"] = [&](Arguments& words) { Give(session, words); };
    commands["scene"] = [&](Arguments& words) { OpenScene(session, words.Next()); };
    // The name is a folder inside the session's scratch folder. The running game is ended by the
    // switch.
    commands["folder"] = [&](Arguments& words) { session.SwitchFolder(words.Next()); };
    commands["online"] = [&](Arguments& words) { session.device.isReachable = words.Next<bool>(); };
    commands["notch"] = [&](Arguments&) {
        session.device.platform = Platform::Ios;
        // Keeps 4% free at the bottom and 6% at the top: about 77 and 115 pixels on a screen 1920
        // high. `fits` measures buttons against these edges.
        session.device.safeArea = {{0, 0.04f}, {1, 0.94f}};
    };
    commands["answered"] = [&](Arguments&) { session.AwaitAnswers(); };
    // With no words it only sets the server up. A game that is already running has to be restarted
    // to use it, as the settings are handed over at the start.
    commands["server"] = [&](Arguments& words) {
        support::StandInServer& server = session.Server();
        if (!words.IsEmpty()) server.Command(words.Rest());
    };
}

}  // namespace playtest
