/*
 * Reads lines of text and runs each as a command: the first word picks a function from the table,
 * and the function takes the remaining words as its arguments. Converse answers every command and
 * can carry on after a failure, while Include runs a file and passes its first failure on. Both go
 * through Execute, so included files may include others.
 */
#include "support/playtest/script.h"

#include <fstream>

#include <fmt/format.h>

namespace playtest {
namespace {

constexpr std::string_view BLANKS = " \t\r";

bool IsCommand(std::string_view line) {
    const size_t first = line.find_first_not_of(BLANKS);
    return first != line.npos && line[first] != '#';
}

}  // namespace

// The word is a view into the line, which must outlive it. The blanks after it are dropped at
// once, so that IsEmpty is true as soon as the last word is taken.
std::string_view Arguments::NextWord() {
    if (rest.empty()) throw Failure("an argument is missing");
    const std::string_view word = rest.substr(0, rest.find_first_of(BLANKS));
    rest.remove_prefix(word.size());
    SkipBlanks();
    return word;
}

void Arguments::SkipBlanks() {
    // A rest of nothing but blanks gives `npos`, which the minimum turns into its full length.
    rest.remove_prefix(std::min(rest.find_first_not_of(BLANKS), rest.size()));
    rest = rest.substr(0, rest.find_last_not_of(BLANKS) + 1);
}

// The commands hold references to this very script, so it must stay where it was built.
Script::Script(Session& session, std::ostream& output) : session(session), output(output) {
    AddPlayerCommands(*this);
    AddSetUpCommands(*this);
    AddDungeonCommands(*this);
    AddBotCommands(*this);
    commands["include"] = [this](Arguments& arguments) { Include(folder / arguments.Rest()); };
}

void Script::Execute(std::string_view line) {
    if (!IsCommand(line)) return;
    Arguments arguments(line);
    const std::string name = arguments.Next();
    const auto command = commands.find(name);
    if (command == commands.end()) throw Failure(fmt::format("there is no command \"{}\"", name));
    command->second(arguments);
    // Surplus words are noticed only after the command has run, so its effects remain although the
    // line fails.
    if (!arguments.IsEmpty()) throw Failure(fmt::format("\"{}\" is left over", arguments.Rest()));
}

bool Script::Converse(std::istream& input, bool stopAtFailure) {
    bool passed = true;
    std::string line;
    for (int number = 1; (passed || !stopAtFailure) && std::getline(input, line); ++number) {
        if (!IsCommand(line)) continue;
        try {
            Execute(line);
            output << "ok" << std::endl;
        } catch (const std::exception& error) {
            std::string why = error.what();
            // An answer must stay on one line, or whoever reads the replies would lose count.
            std::ranges::replace(why, '\n', ' ');
            output << fmt::format("fail: {} (line {}: {})", why, number, line) << std::endl;
            passed = false;
        }
    }
    return passed;
}

void Script::Include(const std::filesystem::path& file) {
    std::ifstream input(file);
    if (!input) throw Failure("cannot read " + file.string());
    // Inner includes are looked for beside the file that names them. The outer folder is put back
    // on success and on failure alike. A failure gains one place for each level: "why (inner:3)
    // (outer:7)".
    const auto outerFolder = std::exchange(folder, file.parent_path());
    std::string line;
    for (int number = 1; std::getline(input, line); ++number) {
        try {
            Execute(line);
        } catch (const std::exception& error) {
            folder = outerFolder;
            throw Failure(fmt::format("{} ({}:{})", error.what(), file.filename().string(), number));
        }
    }
    folder = outerFolder;
}

}  // namespace playtest
