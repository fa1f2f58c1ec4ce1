#pragma once

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include <fmt/format.h>

namespace Bench {

/// On a clock that all processes of the machine share.
inline double NowMilliseconds() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

template <class Work>
double MillisecondsFor(Work&& work) {
    const double start = NowMilliseconds();
    work();
    return NowMilliseconds() - start;
}

/// The sample below which that share of the samples lies.
inline double Quantile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    return samples.at(static_cast<std::size_t>(share * static_cast<double>(samples.size() - 1)));
}

inline double Median(std::vector<double> samples) {
    return Quantile(std::move(samples), 0.5);
}

/// "VmRSS:" for this process's resident memory now, "VmHWM:" for its peak.
inline double MemoryMebibytes(const std::string& name) {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != name) {
    }
    double kibibytes = 0;
    status >> kibibytes;
    return kibibytes / 1024;
}

/// What a freshly started process tells the benchmark about itself, as one line.
struct Probe {
    void Print() const {
        fmt::print("{} {} {}\n", firstPictureAt, frameMilliseconds, MemoryMebibytes("VmHWM:"));
    }

    double firstPictureAt = 0;  ///< by `NowMilliseconds`
    double frameMilliseconds = 0;
    double peakMebibytes = 0;
};

}  // namespace Bench
