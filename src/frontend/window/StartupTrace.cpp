#include "frontend/window/StartupTrace.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <mutex>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace frontend::startup {
namespace {

using Clock = std::chrono::steady_clock;

// Taken while the program is set up, before main: the start when the launcher gives none.
const Clock::time_point kLoaded = Clock::now();

struct Mark {
    const char* phase;
    Clock::time_point at;
    std::thread::id thread;
    double cpuMs;   // the process's processor time by then, every thread's
};

// Less swayed by a busy machine than the clock: a phase waiting for a processor costs none.
double processCpuMilliseconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return std::chrono::duration<double, std::milli>(std::chrono::seconds(t.tv_sec) +
                                                     std::chrono::nanoseconds(t.tv_nsec))
        .count();
}

constexpr std::size_t kLineBytes = 200;   // one printed line at most
constexpr std::size_t kMostDigits = 19;   // a nanosecond moment's digits, at most

struct Trace {
    bool on = false;
    bool printed = false;
    Clock::time_point start = kLoaded;
    std::thread::id first = std::this_thread::get_id();   // the thread that made the trace: the main one
    std::mutex guard;                                     // phases end on other threads too
    std::vector<Mark> marks;
    std::vector<std::pair<std::string, double>> details;
};

// A launcher's moment: decimal nanoseconds on the monotonic clock, the program's own clock.
bool launcherMoment(std::string_view text, Clock::time_point& at) {
    if (text.empty() || text.size() > kMostDigits) return false;
    long long ns = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), ns).ptr != text.data() + text.size()) return false;
    const Clock::time_point t{std::chrono::duration_cast<Clock::duration>(std::chrono::nanoseconds(ns))};
    // a moment of the last minute before this program was loaded, not a mere "1"
    if (t > kLoaded || kLoaded - t > std::chrono::minutes(1)) return false;
    at = t;
    return true;
}

// Made by the first mark, which the main thread sets before any other thread starts; kept for the
// whole run.
Trace& trace() {
    static Trace* const t = [] {
        auto* made = new Trace;
        const char* value = std::getenv("FUSECLASH_STARTUP_TRACE");
        made->on = value != nullptr;
        if (made->on && launcherMoment(value, made->start))
            made->marks.push_back({"program loaded", kLoaded, std::this_thread::get_id(), processCpuMilliseconds()});
        return made;
    }();
    return *t;
}

double millisecondsBetween(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

}   // namespace

bool tracing() { return trace().on; }

void mark(const char* phase) {
    Trace& t = trace();
    if (!t.on) return;
    const Mark m{phase, Clock::now(), std::this_thread::get_id(), processCpuMilliseconds()};
    const std::lock_guard lock(t.guard);
    t.marks.push_back(m);
}

void detail(std::string what, double ms) {
    Trace& t = trace();
    if (!t.on) return;
    const std::lock_guard lock(t.guard);
    t.details.emplace_back(std::move(what), ms);
}

// A phase took the time since the last one that ended on its thread (a thread's first, since the
// start); one that ended on another thread than the main one says so.
std::string report() {
    Trace& t = trace();
    const std::lock_guard lock(t.guard);
    std::string out;
    std::vector<std::pair<std::thread::id, Clock::time_point>> last;
    for (const Mark& m : t.marks) {
        auto it = std::find_if(last.begin(), last.end(), [&](const auto& l) { return l.first == m.thread; });
        if (it == last.end()) it = last.insert(last.end(), {m.thread, t.start});
        char line[kLineBytes];
        std::snprintf(line, sizeof line, "startup: %s%s %.1f ms, at %.1f, processor %.1f\n", m.phase,
                      m.thread == t.first ? "" : " (beside)", millisecondsBetween(it->second, m.at),
                      millisecondsBetween(t.start, m.at), m.cpuMs);
        out += line;
        it->second = m.at;
    }
    for (const auto& [what, ms] : t.details) {
        char line[kLineBytes];
        std::snprintf(line, sizeof line, "startup: · %s %.1f ms\n", what.c_str(), ms);
        out += line;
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
