// The debug log: plain text lines without levels. Each world has its own (`World::log()`), handed
// in by the runner through fc::Services: the headless runner's goes to stdout, a soak run's shows
// only content faults, a test's keeps its lines for the test to read. Content faults (a missing
// scene reference, an unknown keyed moment) are counted so that tests can fail loudly on them
// while play carries on.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace fc {

class Log {
public:
    using Sink = std::function<void(std::string_view)>;

    // A log that keeps its lines in memory and prints none: what a test world gets.
    Log() = default;
    // A log that hands every line to `sink` and keeps none; an empty sink drops them.
    explicit Log(Sink sink);
    // A log that prints every line on stdout, one to a line.
    [[nodiscard]] static std::shared_ptr<Log> toStdout();
    // A log that drops every line (content faults are still counted): a benchmark's.
    [[nodiscard]] static std::shared_ptr<Log> quiet();

    // Writes one line.
    void write(std::string_view line);
    // Reports a fault of the scene data: written with a "content fault: " prefix and counted.
    void contentFault(std::string_view what);

    // The lines kept so far (only a log without a sink keeps them).
    [[nodiscard]] const std::vector<std::string>& lines() const { return lines_; }
    [[nodiscard]] bool hasLine(std::string_view line) const;   // exact match among the kept lines
    void clearLines() { lines_.clear(); }
    [[nodiscard]] int contentFaultCount() const { return faults_; }

private:
    bool keeps_ = true;
    Sink sink_;
    std::vector<std::string> lines_;
    int faults_ = 0;
};

}   // namespace fc
