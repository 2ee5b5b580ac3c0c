// Bakes the window's font atlas when the game is built (the build runs it and puts the file into
// the program, see BakedFont.h): both faces' signed-distance atlas, glyphs, metrics and kerning.
// Without the font files it writes an empty file and says so; the game then bakes at start-up,
// as it did before, and draws no text where the files are missing there too.
//
//   bake-window-font OUT_FILE
#include <cstdio>
#include <fstream>

#include "frontend/window/Font.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: bake-window-font OUT_FILE\n");
        return 2;
    }
    frontend::Font font;
    if (font.load()) return font.saveBaked(argv[1]) ? 0 : 1;
    std::fprintf(stderr, "bake-window-font: no font to bake; the game bakes its atlas at start-up\n");
    return std::ofstream(argv[1], std::ios::binary | std::ios::trunc) ? 0 : 1;
}
