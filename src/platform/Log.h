// The debug log: plain text lines without levels. Lines go to a sink (stdout by default); tests
// capture them. Content faults (a missing scene reference, an unknown keyed moment) are counted so
// that tests can fail loudly on them while play carries on.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace fc {

// Writes one line to the debug log.
void log(std::string_view line);

// Reports a fault of the scene data: logged with a "content fault: " prefix and counted.
void contentFault(std::string_view what);

class Log {
public:
    using Sink = std::function<void(std::string_view)>;
    static void setSink(Sink sink);   // empty sink: lines are dropped
    static void useStdout();          // the default
    static void startCapture();       // keep every line in memory (also sent to the sink)
    static void stopCapture();
    [[nodiscard]] static const std::vector<std::string>& captured();
    [[nodiscard]] static bool hasLine(std::string_view line);   // exact match among captured lines
    static void clearCaptured();
    [[nodiscard]] static int contentFaultCount();
    static void resetContentFaults();
};

}   // namespace fc
