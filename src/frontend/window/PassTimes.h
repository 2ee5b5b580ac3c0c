// Where a frame's drawing goes, for the window benchmark: when the renderer is given a PassTimes,
// every pass is finished (glFinish) before the next begins, and the time it took is added to that
// pass's total. Finishing each pass costs a little of its own, so the sum is more than a frame
// drawn without it; the shares are what it is for.
#pragma once
#include <chrono>
#include <string>
#include <utility>
#include <vector>

namespace frontend {

class PassTimes {
public:
    // Finishes what was drawn so far; the next pass starts now.
    void start();
    // Finishes `pass`: the time since the last mark is added to its total.
    void mark(const char* pass);
    // Each pass's milliseconds over every frame since the last clear, in the order first seen.
    [[nodiscard]] const std::vector<std::pair<std::string, double>>& totals() const { return totals_; }
    void clear() { totals_.clear(); }

private:
    std::chrono::steady_clock::time_point last_;
    std::vector<std::pair<std::string, double>> totals_;
};

}   // namespace frontend
