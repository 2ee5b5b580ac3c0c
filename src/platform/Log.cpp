#include "platform/Log.h"

#include <cstdio>

namespace fc {
namespace {
struct LogState {
    Log::Sink sink = [](std::string_view line) {
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fputc('\n', stdout);
    };
    bool capturing = false;
    std::vector<std::string> lines;
    int faults = 0;
};
LogState& state() {
    static LogState s;
    return s;
}
}   // namespace

void log(std::string_view line) {
    LogState& s = state();
    if (s.capturing) s.lines.emplace_back(line);
    if (s.sink) s.sink(line);
}

void contentFault(std::string_view what) {
    state().faults++;
    std::string line = "content fault: ";
    line += what;
    log(line);
}

void Log::setSink(Sink sink) { state().sink = std::move(sink); }
void Log::useStdout() { state().sink = LogState{}.sink; }
void Log::startCapture() { state().capturing = true; }
void Log::stopCapture() { state().capturing = false; }
const std::vector<std::string>& Log::captured() { return state().lines; }
bool Log::hasLine(std::string_view line) {
    for (const auto& l : state().lines)
        if (l == line) return true;
    return false;
}
void Log::clearCaptured() { state().lines.clear(); }
int Log::contentFaultCount() { return state().faults; }
void Log::resetContentFaults() { state().faults = 0; }

}   // namespace fc
