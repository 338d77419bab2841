#pragma once
// Figures of a benchmark: each a ratio against a baseline measured in the
// same run, summed up over repeats as minimum, median and maximum.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

struct Spread {
    double min;
    double median;
    double max;
};

inline Spread SpreadOf(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return {values.front(), values[values.size() / 2], values.back()};
}

// Ratio of each measurement to the baseline measured next to it.
inline std::vector<double> Ratios(const std::vector<double>& measured, const std::vector<double>& baseline) {
    std::vector<double> ratios;
    for (std::size_t i = 0; i < measured.size() && i < baseline.size(); ++i) ratios.push_back(measured[i] / baseline[i]);
    return ratios;
}

// Two decimals, or two significant digits below 1, where decimals would
// round a small ratio to nothing.
inline std::string RatioText(double ratio) {
    char text[32];
    std::snprintf(text, sizeof text, ratio < 1 ? "%.2g" : "%.2f", ratio);
    return text;
}

// One line: the figure's name, its ratio's spread, and the medians behind it
// for a reader who wants to see the scale (absolute times are noisy here).
inline void PrintRatio(const std::string& name, const std::vector<double>& measured,
                       const std::vector<double>& baseline, const char* unit, std::FILE* out = stdout) {
    const Spread ratio = SpreadOf(Ratios(measured, baseline));
    std::fprintf(out, "%-58s %7s x  (min %s, max %s; medians %.4g vs %.4g %s)\n", name.c_str(),
                 RatioText(ratio.median).c_str(), RatioText(ratio.min).c_str(), RatioText(ratio.max).c_str(),
                 SpreadOf(measured).median, SpreadOf(baseline).median, unit);
    std::fflush(out);
}

using BenchClock = std::chrono::steady_clock;

inline double MicrosecondsSince(BenchClock::time_point start) {
    return std::chrono::duration<double, std::micro>(BenchClock::now() - start).count();
}
