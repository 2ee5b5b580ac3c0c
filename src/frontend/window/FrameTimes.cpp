/*
 * Keeps the statistics behind two lines of text: a quantile is read from a sorted copy of the
 * newest frame times, and the overlay looks at a short recent window while the summary covers the
 * whole run.
 */
#include "frontend/window/FrameTimes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace frontend {
namespace {

constexpr double kMedian = 0.5, kP99 = 0.99;
constexpr std::size_t kOverlayWindow = 120;   // frames the overlay's figures look back over, 4 s
constexpr std::size_t kLineLength = 128;      // room for a line of figures

}   // namespace

double FrameTimes::quantile(double q, std::size_t window) const {
    if (all_.empty()) return 0;
    const std::size_t n = window == 0 ? all_.size() : std::min(window, all_.size());
    // Sorting a copy leaves the recorded times in order, which later windows and the overlay's
    // latest time rely on.
    std::vector<double> v(all_.end() - static_cast<std::ptrdiff_t>(n), all_.end());
    std::sort(v.begin(), v.end());
    // Nearest rank, counted from 1: 120 frames at 0.99 give ceil(118.8) = 119, so index 118, the
    // second slowest. A q of 0 gives rank 0, which the next line turns into the fastest frame.
    const std::size_t rank = static_cast<std::size_t>(std::ceil(std::clamp(q, 0.0, 1.0) * static_cast<double>(n)));
    return v[rank == 0 ? 0 : rank - 1];
}

std::string FrameTimes::overlayText() const {
    char text[kLineLength];
    std::snprintf(text, sizeof text, "frame %.1f ms  median %.1f  p99 %.1f", all_.empty() ? 0.0 : all_.back(),
                  quantile(kMedian, kOverlayWindow), quantile(kP99, kOverlayWindow));
    return text;
}

std::string FrameTimes::summary() const {
    char text[kLineLength];
    std::snprintf(text, sizeof text, "frame time over %zu frames: median %.2f ms, p99 %.2f ms", all_.size(),
                  quantile(kMedian), quantile(kP99));
    return text;
}

}   // namespace frontend
