#include "frontend/window/FrameTimes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace frontend {

double FrameTimes::quantile(double q, std::size_t window) const {
    if (all_.empty()) return 0;
    const std::size_t n = window == 0 ? all_.size() : std::min(window, all_.size());
    std::vector<double> v(all_.end() - static_cast<std::ptrdiff_t>(n), all_.end());
    std::sort(v.begin(), v.end());
    const std::size_t rank = static_cast<std::size_t>(std::ceil(std::clamp(q, 0.0, 1.0) * n));
    return v[rank == 0 ? 0 : rank - 1];
}

std::string FrameTimes::overlayText() const {
    char text[96];
    std::snprintf(text, sizeof text, "frame %.1f ms  median %.1f  p99 %.1f", all_.empty() ? 0.0 : all_.back(),
                  quantile(0.5, 120), quantile(0.99, 120));
    return text;
}

std::string FrameTimes::summary() const {
    char text[128];
    std::snprintf(text, sizeof text, "frame time over %zu frames: median %.2f ms, p99 %.2f ms", all_.size(),
                  quantile(0.5), quantile(0.99));
    return text;
}

}   // namespace frontend
