/*
 * Every line goes through write(), which either keeps it in memory or passes it to the sink;
 * content faults are counted first, so even a dropped one counts.
 */
#include "platform/Log.h"

#include <algorithm>
#include <cstdio>

namespace fc {

Log::Log(Sink sink) : keeps_(false), sink_(std::move(sink)) {}

std::shared_ptr<Log> Log::toStdout() {
    return std::make_shared<Log>([](std::string_view line) {
        // Written by length, since a string_view need not end in a null.
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fputc('\n', stdout);
    });
}

std::shared_ptr<Log> Log::quiet() { return std::make_shared<Log>(Sink{}); }

void Log::write(std::string_view line) {
    if (keeps_) lines_.emplace_back(line);
    if (sink_) sink_(line);
}

void Log::contentFault(std::string_view what) {
    faults_++;
    std::string line = "content fault: ";
    line += what;
    write(line);
}

bool Log::hasLine(std::string_view line) const {
    return std::any_of(lines_.begin(), lines_.end(), [&](const std::string& l) { return l == line; });
}

}   // namespace fc
