/*
 * Launches programs from the install folder's bin, times them and reads memory figures out of the
 * kernel's status text. RunProgram joins the child's standard output to a pipe, and Spawn hands on
 * this process's environment, which is how LaunchUntilFrame gets the probe into the child. The
 * probe prints the child's status before ending it, so the peak is parsed from the captured output
 * by the same MegabytesIn that reads this process's own figures.
 */
#include "process.h"

#include <fstream>
#include <sstream>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bench.h"
#include "engine/resources/resources.h"

namespace bench {
namespace {

std::string Beside(const std::string& name) {
    return engine::InstallFolder() / "bin" / name;
}

/// Zero when it could not be started.
pid_t Spawn(std::string program, std::string argument, int output) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    char* arguments[] = {program.data(), argument.empty() ? nullptr : argument.data(), nullptr};
    pid_t child = 0;
    const int error = posix_spawn(&child, program.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    return error == 0 ? child : 0;
}

/// False at the end of the stream.
bool ReadSome(int stream, std::string& text) {
    char buffer[4096];
    const ssize_t count = read(stream, buffer, sizeof buffer);
    if (count > 0) text.append(buffer, static_cast<size_t>(count));
    return count > 0;
}

// The kernel gives these fields in kB, and stod skips the blanks and stops at the unit: "VmHWM:
// 20480 kB" becomes 20.
double MegabytesIn(std::istream&& status, std::string_view field) {
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
    throw std::runtime_error(fmt::format("a process's status has no {}", field));
}

}  // namespace

ProgramRun RunProgram(const std::string& name, const std::string& argument) {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("no pipe could be made");
    ProgramRun run;
    pid_t child = 0;
    run.milliseconds = Milliseconds([&] {
        child = Spawn(Beside(name), argument, ends[1]);
        // The parent's copy of the write end must go, or the reads would never see the end of the
        // stream.
        close(ends[1]);
        ReadSome(ends[0], run.output);
    });
    while (ReadSome(ends[0], run.output)) continue;
    close(ends[0]);
    // The wait comes after the pipe is drained, since a child blocked on a full pipe would never
    // exit. A zero child is ruled out before waitpid, which takes 0 to mean any child in the
    // process group.
    int status = 0;
    if (child == 0 || waitpid(child, &status, 0) != child || status != 0)
        throw std::runtime_error(fmt::format("\"{} {}\" failed", name, argument));
    return run;
}

Launch LaunchUntilFrame(const std::string& name, int frame) {
    setenv("LD_PRELOAD", Beside("libframe_probe.so").c_str(), 1);
    setenv("PROBED_FRAME", std::to_string(frame).c_str(), 1);
    const ProgramRun run = RunProgram(name);
    unsetenv("LD_PRELOAD");
    return {run.milliseconds, MegabytesIn(std::istringstream(run.output), "VmHWM:")};
}

double ResidentMegabytes() {
    return MegabytesIn(std::ifstream("/proc/self/status"), "VmRSS:");
}

double PeakResidentMegabytes() {
    return MegabytesIn(std::ifstream("/proc/self/status"), "VmHWM:");
}

}  // namespace bench
