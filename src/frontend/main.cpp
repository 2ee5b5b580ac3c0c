// fuseclash: a window when a display exists, the headless runner otherwise.
#include <cstdio>
#include <cstdlib>

#include "app/SaveManager.h"
#include "frontend/runner/AutoplayRunner.h"
#include "frontend/runner/HeadlessRunner.h"
#include "frontend/runner/Options.h"
#include "platform/SqliteStore.h"
#ifdef FC_HAVE_WINDOW
#include "frontend/window/WindowRunner.h"
#endif

int main(int argc, char** argv) {
    auto parsed = frontend::parseOptions(argc, argv);
    if (!parsed.options) return parsed.exitCode;
    frontend::Options o = *parsed.options;
    if (o.battle.empty() && o.autoplay && o.replay.empty()) {   // a replay's log names its battle
        // The autoplayer starts straight into a battle: one is chosen from the seed.
        o.battle = frontend::defaultBattle(o.seed);
        std::printf("battle %d,%d,%d (choose one with --battle MAIN,PARTNER,ENEMY1[,ENEMY2])\n", o.battle[0], o.battle[1],
                    o.battle[2]);
    }
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const bool hasDisplay = (display && *display) || (wayland && *wayland);
#ifdef FC_HAVE_WINDOW
    if (!o.headless && hasDisplay) return frontend::runWindow(o);
#endif
    if (!o.screenshot.empty()) {
        std::fprintf(stderr, "fuseclash: --screenshot needs the window, and no display was found\n");
        return 2;
    }
    if (!o.headless && !hasDisplay) std::printf("no display found; running headless\n");
    if (o.autoplay) return frontend::runAutoplay(o);   // soak runs keep their saves in memory
    SaveManager::useStore(fc::SqliteStore::openDefault());   // the player's own save file
    return frontend::runHeadless(o);
}
