// bench [NAME...]: runs the named measurements, or all of them, and prints their figures as one JSON object.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <span>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "bench.h"

namespace bench {
namespace {

std::map<std::string, void (*)(Figures&)>& Measurements() {
    static std::map<std::string, void (*)(Figures&)> measurements;
    return measurements;
}

}  // namespace

Measurement::Measurement(std::string name, void (*measure)(Figures&)) {
    Measurements().emplace(std::move(name), measure);
}

double Percentile(std::vector<double> samples, double percent) {
    std::ranges::sort(samples);
    return samples.at(static_cast<size_t>(static_cast<double>(samples.size() - 1) * percent / 100));
}

}  // namespace bench

int main(int count, char** arguments) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    const std::vector<std::string> wanted(arguments + 1, arguments + count);
    bench::Figures figures;
    for (const auto& [name, measure] : bench::Measurements())
        if (wanted.empty() || std::ranges::count(wanted, name) > 0) measure(figures);
    for (auto& [key, value] : figures) value = std::round(value * 1000) / 1000;
    fmt::print("{}\n", nlohmann::json(figures).dump(2));
}
