#pragma once

#include <algorithm>
#include <chrono>
#include <ctime>
#include <map>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace bench {

/// Half a phone's screen each way: what a software rasteriser can fill.
inline constexpr glm::ivec2 SCREEN{540, 960};

/// What a measurement found, by the key it is printed under.
using Figures = std::map<std::string, double>;

Figures MeasureStart();
Figures MeasureFight();
Figures MeasureMemory();
Figures MeasureFloors();
Figures MeasureSaving();
Figures MeasureHitches();

/// Wall-clock time that `work` takes.
template <class Work>
double Milliseconds(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// The time that this thread has run so far. It leaves out waiting for a processor, for the disk and for pixels.
inline double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

inline double Percentile(std::vector<double> samples, double percent) {
    std::ranges::sort(samples);
    return samples.at(static_cast<size_t>(static_cast<double>(samples.size() - 1) * percent / 100));
}

inline double Median(std::vector<double> samples) {
    return Percentile(std::move(samples), 50);
}

template <class Work>
double MedianMilliseconds(int runs, Work&& work) {
    std::vector<double> samples;
    for (int run = 0; run < runs; ++run) samples.push_back(Milliseconds(work));
    return Median(std::move(samples));
}

}  // namespace bench
