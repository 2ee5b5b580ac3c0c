#include "frontend/window/StartupTrace.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <utility>
#include <vector>

namespace frontend::startup {
namespace {

using Clock = std::chrono::steady_clock;

// Taken while the program is set up, before main: the start when the launcher gives none.
const Clock::time_point kLoaded = Clock::now();

struct Trace {
    bool on = false;
    bool printed = false;
    Clock::time_point start = kLoaded;
    std::vector<std::pair<const char*, Clock::time_point>> marks;
};

// A launcher's moment: decimal nanoseconds on the monotonic clock, the program's own clock.
bool launcherMoment(std::string_view text, Clock::time_point& at) {
    if (text.empty() || text.size() > 19) return false;   // 19 digits hold any such moment
    long long ns = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return false;
        ns = ns * 10 + (c - '0');
    }
    const Clock::time_point t{std::chrono::duration_cast<Clock::duration>(std::chrono::nanoseconds(ns))};
    // a moment of the last minute before this program was loaded, not a mere "1"
    if (t > kLoaded || kLoaded - t > std::chrono::minutes(1)) return false;
    at = t;
    return true;
}

Trace& trace() {
    static Trace t = [] {
        Trace made;
        const char* value = std::getenv("FUSECLASH_STARTUP_TRACE");
        made.on = value != nullptr;
        if (made.on && launcherMoment(value, made.start)) made.marks.emplace_back("program loaded", kLoaded);
        return made;
    }();
    return t;
}

double millisecondsBetween(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

}   // namespace

bool tracing() { return trace().on; }

void mark(const char* phase) {
    Trace& t = trace();
    if (t.on) t.marks.emplace_back(phase, Clock::now());
}

std::string report() {
    const Trace& t = trace();
    std::string out;
    Clock::time_point last = t.start;
    for (const auto& [phase, at] : t.marks) {
        char line[160];
        std::snprintf(line, sizeof line, "startup: %s %.1f ms, at %.1f\n", phase, millisecondsBetween(last, at),
                      millisecondsBetween(t.start, at));
        out += line;
        last = at;
    }
    return out;
}

void print() {
    Trace& t = trace();
    if (!t.on || t.printed) return;
    t.printed = true;
    std::fputs(report().c_str(), stderr);
    std::fflush(stderr);
}

}   // namespace frontend::startup
