// Frame times of the window loop (the work of a frame: input, game logic, drawing, swap), for the
// F3 overlay and the summary a `--frames` run prints.
#pragma once
#include <string>
#include <vector>

namespace frontend {

class FrameTimes {
public:
    void add(double milliseconds) { all_.push_back(milliseconds); }
    [[nodiscard]] std::size_t count() const { return all_.size(); }
    // The q-quantile (0..1) of the last `window` frames (0: all of them), nearest rank.
    [[nodiscard]] double quantile(double q, std::size_t window = 0) const;
    // "frame 4.1 ms  median 3.9  p99 6.2" over the last 120 frames.
    [[nodiscard]] std::string overlayText() const;
    // "frame time over 600 frames: median 3.9 ms, p99 6.2 ms"
    [[nodiscard]] std::string summary() const;

private:
    std::vector<double> all_;
};

}   // namespace frontend
