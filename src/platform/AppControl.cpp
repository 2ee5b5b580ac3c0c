#include "platform/AppControl.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cstring>
#include <thread>

#include "platform/Log.h"

extern char** environ;

namespace fc {
namespace {

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

constexpr unsigned char kSpace = 0x20, kDelete = 0x7f;
constexpr std::string_view kHttps = "https://", kHttp = "http://";

// The address as it may appear in one log line: unprintable bytes shown as '?', long ones cut.
std::string printable(std::string_view address) {
    constexpr std::size_t kShown = 120;
    std::string out;
    for (char c : address.substr(0, kShown)) {
        auto u = static_cast<unsigned char>(c);
        out += (u < kSpace || u == kDelete) ? '?' : c;
    }
    if (address.size() > kShown) out += "...";
    return out;
}

}   // namespace

bool AppControl::isWebAddress(std::string_view address) {
    if (address.empty() || address.size() > kMaxAddressLength) return false;
    std::string_view rest;
    if (startsWithNoCase(address, kHttps)) rest = address.substr(kHttps.size());
    else if (startsWithNoCase(address, kHttp)) rest = address.substr(kHttp.size());
    else return false;
    // A host must follow; spaces, control bytes and raw non-ASCII have no place in an address.
    if (rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#') return false;
    for (char c : address) {
        auto u = static_cast<unsigned char>(c);
        if (u <= kSpace || u >= kDelete) return false;
    }
    return true;
}

bool AppControl::openAddress(std::string_view address) {
    if (!isWebAddress(address)) {
        log_->write("open address refused: '" + printable(address) + "' is not an http or https address");
        return false;
    }
    lastOpened_.assign(address);
    if (opener_ && !opener_({kBrowserProgram, lastOpened_})) {
        log_->write("open address: could not start " + std::string(kBrowserProgram) + " for " + lastOpened_);
        return false;
    }
    return true;
}

bool AppControl::launchProgram(const std::vector<std::string>& arguments) {
    if (arguments.empty()) return false;
    std::vector<char*> argv;
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
    // The browser helper returns at once; wait for it off the main thread so no zombie is left.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}

}   // namespace fc
