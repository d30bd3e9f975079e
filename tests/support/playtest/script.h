#pragma once

#include <filesystem>
#include <functional>
#include <istream>
#include <map>
#include <ostream>
#include <string>

#include "support/playtest/player.h"

namespace playtest {

/// The words after a command's name, taken from the left.
class Arguments {
public:
    explicit Arguments(std::string_view line) : rest(line) { SkipBlanks(); }

    bool IsEmpty() const { return rest.empty(); }
    /// All that is left, blanks included.
    std::string Rest() { return std::string(std::exchange(rest, {})); }

    template <class Value = std::string>
    Value Next() {
        const std::string_view word = NextWord();
        Value value{};
        if (!Parse(word, value)) throw Failure("cannot read \"" + std::string(word) + "\"");
        return value;
    }

    template <class Value>
    Value NextOr(Value fallback) {
        return IsEmpty() ? fallback : Next<Value>();
    }

private:
    std::string_view NextWord();
    void SkipBlanks();

    std::string_view rest;
};

/// Runs the commands of docs/playtest.md against a session.
class Script {
public:
    using Commands = std::map<std::string, std::function<void(Arguments&)>, std::less<>>;

    Script(Session& session, std::ostream& output);

    Session& session;
    Player player{session};
    std::ostream& output;
    Commands commands;

    /// Throws what the command throws. Blank lines and comments do nothing.
    void Execute(std::string_view line);

    /// Answers each command with "ok" or "fail: why". False when one failed.
    bool Converse(std::istream& input, bool stopAtFailure);

    /// Where `include` looks.
    std::filesystem::path folder;

private:
    void Include(const std::filesystem::path& file);
};

/// What a player can do and see.
void AddPlayerCommands(Script& script);
/// What only a tester can: arrange the device, the server and the save.
void AddSetUpCommands(Script& script);
/// Short cuts through a floor, for scripts that are about something other than the fight.
void AddDungeonCommands(Script& script);
/// A player who knows the game.
void AddBotCommands(Script& script);

}  // namespace playtest
