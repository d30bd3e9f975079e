#pragma once

#include <chrono>
#include <map>
#include <string>
#include <vector>

namespace bench {

/// What a run has measured so far, by the key it is printed under.
using Figures = std::map<std::string, double>;

/// A file-scope one of these adds a measurement to the run.
struct Measurement {
    Measurement(std::string name, void (*measure)(Figures&));
};

/// Wall-clock time that `work` takes.
template <class Work>
double Milliseconds(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Percentile(std::vector<double> samples, double percent);

template <class Work>
double MedianMilliseconds(int runs, Work&& work) {
    std::vector<double> samples;
    for (int run = 0; run < runs; ++run) samples.push_back(Milliseconds(work));
    return Percentile(std::move(samples), 50);
}

}  // namespace bench
