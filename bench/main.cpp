// bench [NAME]: runs one measurement, or all of them, and prints the figures as one JSON object.
// docs/speed.md explains them.

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "bench.h"
#include "process.h"

namespace bench {
namespace {

const std::map<std::string, Figures (*)()> MEASUREMENTS{
    {"start", MeasureStart},   {"fight", MeasureFight},   {"memory", MeasureMemory},
    {"floors", MeasureFloors}, {"saving", MeasureSaving}, {"hitches", MeasureHitches},
};

Figures Measure(const std::string& name) {
    const auto found = MEASUREMENTS.find(name);
    if (found == MEASUREMENTS.end()) throw std::invalid_argument(fmt::format("there is no measurement \"{}\"", name));
    Figures figures = found->second();
    for (auto& [key, value] : figures) value = std::round(value * 1000) / 1000;
    return figures;
}

/// Each in a process of its own, so that none profits from another's caches or answers for its memory.
Figures MeasureAll() {
    Figures figures;
    for (const auto& [name, measure] : MEASUREMENTS)
        figures.merge(nlohmann::json::parse(RunProgram("bench", name).output).get<Figures>());
    return figures;
}

}  // namespace
}  // namespace bench

int main(int count, char** arguments) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    try {
        fmt::print("{}\n", nlohmann::json(count > 1 ? bench::Measure(arguments[1]) : bench::MeasureAll()).dump(2));
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "bench: {}\n", error.what());
        return 1;
    }
}
