// fuseclash in the browser: the page passes its address's query ("?battle=1,2,3&seed=7") as the
// one argument. The save folder is read in from the browser's storage first; the game starts
// once it is there.
#include <cstdio>

#include "frontend/web/BrowserStore.h"
#include "frontend/web/WebRunner.h"

int main(int argc, char** argv) {
    frontend::Options options = frontend::parsePageQuery(argc > 1 ? argv[1] : "");
    if (options.battle.empty()) {
        // As on the desktop: until the selection screens are in the game, a battle comes from the seed.
        options.battle = frontend::defaultBattle(options.seed);
        std::printf("battle %d,%d,%d (choose one with ?battle=MAIN,PARTNER,ENEMY1[,ENEMY2])\n", options.battle[0],
                    options.battle[1], options.battle[2]);
    }
    frontend::BrowserStore::mountSaveFolder([options] { frontend::startWebGame(options); });
    return 0;   // the browser keeps the page running; frames come from emscripten_set_main_loop
}
