// Measures a recorded tone: how loud it is and what frequency it carries.
// Shared by the decoder tests and the end-to-end capture probe.
#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

inline double signal_rms(const std::vector<double> &x) {
    if (x.empty()) {
        return 0.0;
    }
    double sum = 0.0;
    for (double v : x) {
        sum += v * v;
    }
    return std::sqrt(sum / (double)x.size());
}

// Cuts away the quiet lead-in and tail, so only the tone itself is measured.
inline std::vector<double> loud_part(const std::vector<double> &x, double threshold) {
    size_t first = 0;
    while (first < x.size() && std::fabs(x[first]) < threshold) {
        first++;
    }
    size_t last = x.size();
    while (last > first && std::fabs(x[last - 1]) < threshold) {
        last--;
    }
    return std::vector<double>(x.begin() + (long)first, x.begin() + (long)last);
}

// Counts full cycles by rising crossings with hysteresis (noise near zero
// does not count) and divides by the time they span.
inline double tone_frequency(const std::vector<double> &x, int rate) {
    double h = 0.2 * signal_rms(x);
    if (h <= 0.0) {
        return 0.0;
    }
    bool low = false;
    long first = -1;
    long last = -1;
    long cycles = 0;
    for (size_t i = 0; i < x.size(); i++) {
        if (x[i] < -h) {
            low = true;
        } else if (low && x[i] > h) {
            low = false;
            if (first < 0) {
                first = (long)i;
            } else {
                cycles++;
            }
            last = (long)i;
        }
    }
    if (cycles == 0) {
        return 0.0;
    }
    return cycles * (double)rate / (double)(last - first);
}
