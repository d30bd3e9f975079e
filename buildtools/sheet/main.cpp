/*
 * Turns the command line into one contact sheet. Run expands each argument into subjects, each
 * subject into takes and each take into cells, all gathered in order in one list that ComposePage
 * lays out. Faults are counted along the way, so a sheet can be saved and the exit code still be
 * 1.
 */
#include <fmt/format.h>

#include "studio.h"
#include "subjects.h"

namespace sheet {
namespace {

constexpr int PAGE_WIDTH = 1920;

/// A strip, or the views of one take, make a row.
int Columns(const Options& options) {
    if (options.columns > 0) return options.columns;
    if (!options.clips.empty() || options.seconds > 0) return options.frames;
    const int views = static_cast<int>(options.views.size());
    // Whole takes are fitted to the page, at least one to a row: 320-pixel cells with 4 views give
    // 1920 / 320 / 4 = 1 take, so 4 columns, and with 1 view 6 columns.
    return std::max(PAGE_WIDTH / options.size / views, 1) * views;
}

/// A faulty subject is reported and the others are still drawn.
int Run(const Options& options) {
    Studio studio(options);
    int faults = 0;
    studio.world.onError = [&](const std::string& fault) {
        fmt::print(stderr, "FAULT {}\n", fault);
        ++faults;
    };
    std::vector<Cell> cells;
    for (const std::string& argument : options.subjects) {
        for (const std::string& subject : ExpandSubject(studio.world.resources, argument)) {
            studio.world.Guarded([&] {
                for (const Take& take : studio.TakesOf(subject))
                    std::ranges::move(studio.Shoot(take), std::back_inserter(cells));
            });
        }
    }
    if (!cells.empty()) ComposePage(cells, Columns(options)).SavePng(options.out);
    return faults > 0 || cells.empty() ? 1 : 0;
}

}  // namespace
}  // namespace sheet

int main(int count, char** arguments) {
    try {
        // Drops the program's own name. An invalid_argument, caught first as the narrower type,
        // also brings up the usage text.
        return sheet::Run(sheet::Options::Read(std::span(arguments, static_cast<size_t>(count)).subspan(1)));
    } catch (const std::invalid_argument& error) {
        fmt::print(stderr, "{}\n\n{}", error.what(), sheet::USAGE);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
    }
    return 1;
}
