// What the game may ask of the application around it: to quit, and to open a web address (the
// maker's store page). Each world has its own (`World::app()`): the runner reads its quit request
// after each frame; the window runner plugs in a real opener, the headless runner only records the
// address.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace fc {

class Log;

class AppControl {
public:
    // Gets a program and its arguments, e.g. {"xdg-open", address}; true when it was started.
    using Opener = std::function<bool(const std::vector<std::string>& arguments)>;
    static constexpr const char* kBrowserProgram = "xdg-open";
    static constexpr std::size_t kMaxAddressLength = 2048;

    // Refused and failed addresses are told in `log` (the world's own).
    explicit AppControl(Log& log) : log_(&log) {}

    // quit: the runner stops after the current frame.
    void quit() { quitRequested_ = true; }
    [[nodiscard]] bool quitRequested() const { return quitRequested_; }
    void resetQuit() { quitRequested_ = false; }

    // Opens an http:// or https:// address. Anything else is refused with a log line and
    // false. An accepted address is remembered and handed to the opener, if one is set, as
    // arguments of the browser program (never through a shell).
    bool openAddress(std::string_view address);
    [[nodiscard]] const std::string& lastOpenedAddress() const { return lastOpened_; }
    [[nodiscard]] static bool isWebAddress(std::string_view address);

    void setOpener(Opener opener) { opener_ = std::move(opener); }   // empty: record only
    // Starts a program without a shell and reaps it when it ends. The window runner's opener.
    static bool launchProgram(const std::vector<std::string>& arguments);

private:
    Log* log_;
    bool quitRequested_ = false;
    std::string lastOpened_;
    Opener opener_;
};

}   // namespace fc
