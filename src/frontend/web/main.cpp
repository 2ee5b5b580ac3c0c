// fuseclash in the browser: the page passes its address's query ("?battle=1,2,3&seed=7") as the
// one argument. The save folder is read in from the browser's storage first; the game starts
// once it is there.
#include "frontend/web/BrowserStore.h"
#include "frontend/web/WebRunner.h"

int main(int argc, char** argv) {
    // Without ?battle= the game starts on its menu, as on the desktop without --battle.
    const frontend::PageSettings page = frontend::parsePageQuery(argc > 1 ? argv[1] : "");
    frontend::BrowserStore::mountSaveFolder([page] { frontend::startWebGame(page); });
    return 0;   // the browser keeps the page running; frames come from emscripten_set_main_loop
}
