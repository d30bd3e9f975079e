/*
 * Registers the script command "bot", whose first word picks the task: a number of floors played
 * from where the session stands, or a whole campaign with a named build. An unknown task throws a
 * Failure.
 */
#include "support/playtest/bot/campaign.h"
#include "support/playtest/script.h"

namespace playtest {
namespace {

void PlayFloors(Script& script, int count) {
    // One generator serves all the floors, so each continues the sequence that the session's seed
    // began.
    Random random(script.session.options.seed);
    for (int floor = 1; floor <= count; ++floor) {
        const Tally tally = FloorRun(script.session, random).Play();
        if (tally.deaths > 0) throw Failure(fmt::format("the hero died on the bot's floor {}", floor));
        script.output << fmt::format("floor done seconds {:.0f} kills {} hits {} potions {}\n", tally.seconds,
                                     tally.kills, tally.hits, tally.drinks);
    }
}

}  // namespace

void AddBotCommands(Script& script) {
    script.commands["bot"] = [&](Arguments& words) {
        const std::string task = words.Next();
        if (task == "floors") return PlayFloors(script, words.Next<int>());
        if (task == "campaign")
            return Campaign(script.session, Build::Named(words.NextOr<std::string>("melee")), script.output).Play();
        throw Failure(fmt::format("the bot cannot \"{}\"", task));
    };
}

}  // namespace playtest
