// Fuzzes the command-line parser: the input is split at zero bytes into arguments. Whatever comes
// in, parsing ends in options or an exit code, never a crash or a hang. Run it with
// -close_fd_mask=3: the parser prints a line for every rejected value.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "frontend/runner/Options.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> args{"fuseclash"};
    std::string current;
    for (std::size_t i = 0; i < size && args.size() < 64; ++i) {
        if (data[i] == 0) {
            args.push_back(current);
            current.clear();
        } else {
            current.push_back(static_cast<char>(data[i]));
        }
    }
    if (!current.empty()) args.push_back(current);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const auto result = frontend::parseOptions(static_cast<int>(args.size()), argv.data());
    if (!result.options && result.exitCode == 0 && args.size() > 1) {
        // only a request for help (-h, also among grouped short flags, or --help) may end
        // without options and without an error
        bool asked = false;
        for (const auto& a : args)
            asked = asked || a.starts_with("-h") || a.starts_with("--help") ||
                    (a.size() > 1 && a[0] == '-' && a[1] != '-' && a.find('h') != std::string::npos);
        if (!asked) std::abort();
    }
    if (result.options) {
        for (int pick : result.options->battle)
            if (pick < 0 || pick > 34) std::abort();
        std::string error;
        (void)frontend::parsePickList(std::string(current), error);
    }
    return 0;
}
