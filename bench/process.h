#pragma once

#include <string>

namespace bench {

struct ProgramRun {
    std::string output;
    /// From its launch to the first thing it printed.
    double milliseconds = 0;
};

/// Runs one of the programs beside this one to its end. Throws when it fails.
ProgramRun RunProgram(const std::string& name, const std::string& argument = {});

/// What it takes a program to get from its launch to a finished frame.
struct Launch {
    double milliseconds;
    double peakMegabytes;
};
Launch LaunchUntilFrame(const std::string& name, int frame);

/// Of this process.
double ResidentMegabytes();
double PeakResidentMegabytes();

}  // namespace bench
