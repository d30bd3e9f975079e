#include "support/playtest/bot/campaign.h"
#include "support/playtest/script.h"

namespace playtest {
namespace {

void PlayFloors(Script& script, int count) {
    Random random(script.session.options.seed);
    for (int floor = 1; floor <= count; ++floor) {
        FloorRun run(script.session, random);
        if (!run.Play()) throw Failure(fmt::format("the hero died on the bot's floor {}", floor));
        script.output << fmt::format("floor done seconds {:.0f} kills {} hits {} potions {}\n", run.tally.seconds,
                                     run.tally.kills, run.tally.hits, run.tally.drinks);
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
