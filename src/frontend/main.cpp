// fuseclash: a window when a display exists, the headless runner otherwise.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/SaveManager.h"
#include "content/Missions.h"
#include "frontend/runner/AutoplayRunner.h"
#include "frontend/runner/HeadlessRunner.h"
#include "frontend/runner/InputLog.h"
#include "frontend/runner/Monkey.h"
#include "frontend/runner/Options.h"
#include "platform/Log.h"
#include "platform/ReferenceScreen.h"
#include "platform/SqliteStore.h"
#ifdef FC_HAVE_WINDOW
#include "frontend/window/WindowRunner.h"
#endif

namespace {

// --runs FILE: each line's flags added to the command line's others, played as that command would
// play in a process of its own, and "run K: exit S" after it. The status is 0 when every run ended
// well, else the first other run's.
int playRuns(int argc, char** argv, const std::string& file) {
    std::ifstream in(file);
    if (!in) {
        std::fprintf(stderr, "fuseclash: --runs %s: cannot be read\n", file.c_str());
        return 2;
    }
    std::vector<std::string> base;
    for (int i = 0; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--runs") ++i;
        else if (arg.rfind("--runs=", 0) != 0) base.push_back(arg);
    }
    int status = 0, k = 0;
    for (std::string line; std::getline(in, line);) {
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        std::vector<std::string> args = base;
        std::istringstream words(line);
        for (std::string w; words >> w;) args.push_back(w);
        std::vector<char*> pointers;
        for (auto& a : args) pointers.push_back(a.data());
        auto parsed = frontend::parseOptions(static_cast<int>(pointers.size()), pointers.data());
        int ended = parsed.exitCode;
        if (parsed.options && !parsed.options->runs.empty()) {
            std::fprintf(stderr, "fuseclash: --runs %s: a run cannot name runs of its own\n", file.c_str());
            ended = 2;
        } else if (parsed.options) {
            ended = frontend::runAutoplay(*parsed.options);
        }
        std::printf("run %d: exit %d\n", ++k, ended);
        std::fflush(stdout);
        if (status == 0) status = ended;
    }
    return status;
}

// --list-missions: one line a mission, its enemies, stage and re-spin bonus.
int listMissions() {
    int n = 0;
    for (const auto& m : content::missionSummaries()) {
        std::printf("mission %d: %d", ++n, m.enemy1);
        if (m.enemy2 >= 0) std::printf(",%d", m.enemy2);
        std::printf(" %s bonus %d\n", m.stageName, m.bonus);
    }
    return 0;
}

// A save file the user named is used as named or not at all, before the run starts: false, with
// the reason on stderr, when it cannot be.
bool openNamedSave(frontend::Options& o) {
    auto store = std::make_shared<fc::SqliteStore>(o.save, fc::Log::quiet());
    if (!store->isAvailable()) {
        std::fprintf(stderr, "fuseclash: --save %s: %s\n", o.save.c_str(), store->openError().c_str());
        return false;
    }
    o.saveStore = std::move(store);
    return true;
}

// A replay plays the game its log was recorded in, in the window as headless. It is read here
// once, for the options and the runner alike: a pipe has nothing left for a second read. False,
// with the reason on stderr, for a log that cannot be played.
bool readReplay(frontend::Options& o) {
    std::string error;
    auto log = frontend::InputLog::readFile(o.replay, fc::kReferenceScreen.width, fc::kReferenceScreen.height, error);
    if (!log || (log->recordedIn() && !frontend::takeGameFromLog(o, *log->recordedIn(), o.replay, error))) {
        std::fprintf(stderr, "fuseclash: %s\n", error.c_str());
        return false;
    }
    o.replayLog = std::make_shared<const frontend::InputLog>(std::move(*log));
    return true;
}

bool displayFound() {
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (display && *display) || (wayland && *wayland);
}

// Without the window these would be ignored: refused, as on the command line with --headless.
// False, with the reason on stderr, when one is given.
bool headlessTakes(const frontend::Options& o) {
    if (!o.screenshot.empty()) {
        std::fprintf(stderr, "fuseclash: --screenshot needs the window, and no display was found\n");
        return false;
    }
    if (o.autoplay && o.frames) {
        std::fprintf(stderr,
                     "fuseclash: --frames does not work with --autoplay without the window, which plays every "
                     "game to its end\n");
        return false;
    }
    return true;
}

}   // namespace

int main(int argc, char** argv) {
    auto parsed = frontend::parseOptions(argc, argv);
    if (!parsed.options) return parsed.exitCode;
    frontend::Options o = *parsed.options;
    if (!o.runs.empty()) return playRuns(argc, argv, o.runs);
    if (o.listMissions) return listMissions();
    if (o.monkey) return frontend::runMonkey(o);   // always headless; its saves stay in memory
    if (!o.save.empty() && !openNamedSave(o)) return 2;
    if (!o.replay.empty() && !readReplay(o)) return 2;
    const bool hasDisplay = displayFound();
#ifdef FC_HAVE_WINDOW
    if (!o.headless && hasDisplay) return frontend::runWindow(o);
#endif
    if (!headlessTakes(o)) return 2;
    if (!o.headless && !hasDisplay) std::printf("no display found; running headless\n");
    // Soak runs keep their saves in memory unless --save names a file; a person's game uses the
    // player's own save file.
    if (o.autoplay) return frontend::runAutoplay(o);
    if (!o.saveStore) o.saveStore = fc::SqliteStore::openDefault();
    return frontend::runHeadless(o);
}
