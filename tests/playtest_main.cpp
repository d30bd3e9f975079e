// playtest [--seed N] [--size WxH] [--scene NAME] [SCRIPT]: plays the game from a script. See docs/playtest.md.

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "engine/platform/signals.h"
#include "support/playtest/script.h"

namespace playtest {
namespace {

// An unset variable gives a null pointer, which a std::string cannot be built from, so it becomes
// an empty string here.
std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

glm::ivec2 ReadSize(std::string text) {
    std::ranges::replace(text, 'x', ' ');
    Arguments sides(text);
    // Braced initialisers run from left to right, so "1280x720", by now "1280 720", gives 1280 as
    // the width and then 720 as the height.
    const glm::ivec2 size{sides.Next<int>(), sides.Next<int>()};
    if (size.x < 1 || size.y < 1) throw Failure("a size is WIDTHxHEIGHT");
    return size;
}

int Run(const std::vector<std::string>& arguments) {
    Options options{.dataFolder = Environment("ZORVI_DATA_DIR"), .language = LanguageOfLocale(Environment("LANG"))};
    std::filesystem::path file;
    for (size_t index = 0; index < arguments.size(); ++index) {
        const std::string& argument = arguments[index];
        // A flag that comes last has no value and matches no option. The file branch refuses a
        // leading "--", so such a flag ends in the usage message, as does a second script name.
        const bool hasValue = index + 1 < arguments.size();
        if (argument == "--seed" && hasValue)
            options.seed = Arguments(arguments[++index]).Next<unsigned>();
        else if (argument == "--size" && hasValue)
            options.size = ReadSize(arguments[++index]);
        else if (argument == "--scene" && hasValue)
            options.scene = arguments[++index];
        else if (file.empty() && !argument.starts_with("--"))
            file = argument;
        else
            throw Failure("usage: playtest [--seed N] [--size WxH] [--scene NAME] [SCRIPT]");
    }

    Session session(options);
    Script script(session, std::cout);
    if (file.empty()) {
        // On standard input the exit code is 0 whatever Converse returns. With a script file, a
        // false result gives 1 and leaves out the Kill.
        script.Converse(std::cin, false);
        return 0;
    }
    std::ifstream input(file);
    if (!input) throw Failure("cannot read " + file.string());
    script.folder = file.parent_path();
    if (!script.Converse(input, true)) return 1;
    session.Kill();
    return 0;
}

}  // namespace
}  // namespace playtest

int main(int count, char** arguments) {
    engine::SetUpSignals();
    try {
        return playtest::Run({arguments + 1, arguments + count});
    } catch (const std::exception& error) {
        // Bad arguments and an unreadable script both arrive here as exceptions, and end as one
        // line on standard output and exit code 1.
        std::cout << "fail: " << error.what() << std::endl;
        return 1;
    }
}
