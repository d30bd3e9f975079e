// crash SCRIPT KILLS: plays a script in a child process, and kills it with SIGKILL in the middle of the lines that
// save. The next start must find the save from before that line or from after it.

#include <chrono>
#include <csignal>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/playtest/script.h"
#include "support/started_game.h"

namespace playtest {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using Moment = std::chrono::duration<float>;

/// A playthrough that can also `back-up` into memory and `restore` from there, without a server's delays.
struct Playthrough {
    explicit Playthrough(const fs::path& folder) : session({.dataFolder = folder}) {
        script.commands["back-up"] = [this](Arguments&) { backup = session.Game().MakeBackupData(); };
        script.commands["restore"] = [this](Arguments&) {
            if (!session.Game().RestoreFromBackupData(backup, "250101000000001")) throw Failure("the restore failed");
        };
    }

    Session session;
    Script script{session, std::cout};
    std::string backup;
};

/// What the game finds when it starts on a copy of the folder.
std::string SavedState(const fs::path& folder) {
    const support::ScratchFolder copy;
    fs::copy(folder, copy.Path());
    KeyValueStore store(copy.Path());
    support::StartedGame game({.store = &store});
    if (!game.Game().IsStarted()) return "InitError";
    const ConfigManager& config = game.Game().ConfigManager();
    return fmt::format("{} {} {}", game.Game().MakeBackupData(), config.UserID, config.IsUseLeftHander);
}

struct SavingLine {
    size_t index;
    /// A guess at how far into the line its commit lies.
    Moment commit;
    std::string before, after;
};

std::vector<SavingLine> Rehearse(const std::vector<std::string>& lines) {
    const support::ScratchFolder folder;
    Playthrough play(folder.Path());
    std::vector<SavingLine> saving;
    std::string before = SavedState(folder.Path());
    for (size_t index = 0; index < lines.size(); ++index) {
        const auto start = Clock::now();
        play.script.Execute(lines[index]);
        const auto length = Clock::now() - start;
        std::string after = SavedState(folder.Path());
        if (after != before && !lines[index].starts_with("given")) saving.push_back({index, length / 2, before, after});
        before = std::move(after);
    }
    return saving;
}

[[noreturn]] void PlayAsVictim(const std::vector<std::string>& lines, size_t last, const fs::path& folder, int pipe) {
    Playthrough play(folder);
    for (size_t index = 0; index < last; ++index) play.script.Execute(lines[index]);
    close(pipe);
    play.script.Execute(lines[last]);
    for (;;) pause();
}

std::string StateAfterKill(const std::vector<std::string>& lines, size_t line, Moment delay) {
    const support::ScratchFolder folder;
    int ends[2];
    if (pipe(ends) != 0) throw Failure("no pipe");
    const pid_t victim = fork();
    if (victim < 0) throw Failure("no process");
    if (victim == 0) PlayAsVictim(lines, line, folder.Path(), ends[1]);

    // The victim closes the pipe as it begins the line.
    close(ends[1]);
    char nothing = 0;
    while (read(ends[0], &nothing, 1) > 0) continue;
    close(ends[0]);
    std::this_thread::sleep_for(delay);
    kill(victim, SIGKILL);
    int status = 0;
    waitpid(victim, &status, 0);
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) throw Failure("the game ended by itself");
    return SavedState(folder.Path());
}

void Run(const fs::path& file, int kills) {
    std::vector<std::string> lines;
    std::ifstream input(file);
    for (std::string line; std::getline(input, line);) lines.push_back(line);
    std::vector<SavingLine> saving = Rehearse(lines);
    if (saving.empty()) throw Failure("the script saves nothing");

    Random random(static_cast<uint64_t>(getpid()));
    int foundBefore = 0;
    for (int count = 0; count < kills; ++count) {
        SavingLine& line = saving[count % saving.size()];
        const std::string state = StateAfterKill(lines, line.index, line.commit * random.Range(0.6f, 1.4f));
        if (state != line.before && state != line.after)
            throw Failure(
                fmt::format("a kill in line {} left {}", line.index + 1, state == "InitError" ? state : "a mix"));
        foundBefore += state == line.before ? 1 : 0;
        // Each miss moves the next kill towards the commit.
        line.commit *= state == line.before ? 1.3f : 0.75f;
    }
    fmt::print("{} kills in {} saving lines: {} left the save from before, {} the one from after\n", kills,
               saving.size(), foundBefore, kills - foundBefore);
    if (foundBefore == 0 || foundBefore == kills) throw Failure("the kills did not fall on both sides of the commits");
}

}  // namespace
}  // namespace playtest

int main(int count, char** arguments) {
    try {
        if (count != 3) throw playtest::Failure("usage: crash SCRIPT KILLS");
        playtest::Run(arguments[1], std::stoi(arguments[2]));
        return 0;
    } catch (const std::exception& error) {
        std::cout << "fail: " << error.what() << std::endl;
        return 1;
    }
}
