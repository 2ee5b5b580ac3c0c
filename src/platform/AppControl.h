// What the game may ask of the application around it: to quit, and to open a web address (the
// maker's store page). The runner reads the quit request after each frame; the window runner
// plugs in a real opener, the headless runner only records the address.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace fc {

class AppControl {
public:
    // Gets a program and its arguments, e.g. {"xdg-open", address}; true when it was started.
    using Opener = std::function<bool(const std::vector<std::string>& arguments)>;
    static constexpr const char* kBrowserProgram = "xdg-open";
    static constexpr std::size_t kMaxAddressLength = 2048;

    // quit: the runner stops after the current frame.
    static void quit();
    [[nodiscard]] static bool quitRequested();
    static void resetQuit();

    // Opens an http:// or https:// address. Anything else is refused with a log line and
    // false. An accepted address is remembered and handed to the opener, if one is set, as
    // arguments of the browser program (never through a shell).
    static bool openAddress(std::string_view address);
    [[nodiscard]] static const std::string& lastOpenedAddress();
    [[nodiscard]] static bool isWebAddress(std::string_view address);

    static void setOpener(Opener opener);   // empty: record only
    // Starts a program without a shell and reaps it when it ends. The window runner's opener.
    static bool launchProgram(const std::vector<std::string>& arguments);

    // Quit flag, last address and opener back to their start (a new game world, a new test).
    static void reset();
};

}  // namespace fc
