// Fuzzes the replay-file parser. A log that parses must write back to text that parses to the
// same events.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "frontend/runner/InputLog.h"

namespace {

bool sameEvents(const frontend::InputLog& a, const frontend::InputLog& b, int games) {
    for (int g = 0; g <= games; ++g) {
        const auto& x = a.game(g);
        const auto& y = b.game(g);
        if (x.size() != y.size()) return false;
        for (std::size_t i = 0; i < x.size(); ++i)
            if (x[i].frame != y[i].frame || x[i].event.kind != y[i].event.kind) return false;
    }
    return true;
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto log = frontend::InputLog::parse(text, "fuzz.log", 1280, 720, error);
    if (!log) {
        if (error.empty()) std::abort();   // a rejection always says why
        return 0;
    }
    // A recorded log writes back under its own header; one written by hand and holding no event
    // writes back as a comment alone, which is no input log.
    const std::string header = log->recordedIn() ? log->recordedIn()->headerLine() : "# again";
    const auto again = frontend::InputLog::parse(log->toText(header), "again.log", 1280, 720, error);
    if (!again && !log->recordedIn() && sameEvents(*log, frontend::InputLog{}, 8)) return 0;
    if (!again || !sameEvents(*log, *again, 8)) std::abort();
    return 0;
}
