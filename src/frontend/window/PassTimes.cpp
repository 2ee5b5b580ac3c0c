/*
 * Charges the wall time between one GPU flush and the next to a named pass; start must come before
 * the first mark, and repeated names add up.
 */
#include "frontend/window/PassTimes.h"

#include <algorithm>

#include "frontend/window/Gl.h"

namespace frontend {

void PassTimes::start() {
    glFinish();
    last_ = std::chrono::steady_clock::now();
}

void PassTimes::mark(const char* pass) {
    // Without this, only the queuing of commands would be timed.
    glFinish();
    const auto now = std::chrono::steady_clock::now();
    const double ms = std::chrono::duration<double, std::milli>(now - last_).count();
    last_ = now;
    auto it = std::find_if(totals_.begin(), totals_.end(), [&](const auto& t) { return t.first == pass; });
    if (it == totals_.end()) totals_.emplace_back(pass, ms);
    else it->second += ms;
}

}   // namespace frontend
