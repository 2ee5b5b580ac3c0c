#include "frontend/window/BakedFont.h"

#ifdef FC_WINDOW_FONT_FILE
// The baked file's bytes, put into the program's read-only data as they are.
asm(".pushsection .rodata\n"
    ".balign 16\n"
    "fc_window_font_begin:\n"
    ".incbin \"" FC_WINDOW_FONT_FILE
    "\"\n"
    "fc_window_font_end:\n"
    ".popsection\n");
extern "C" const std::uint8_t fc_window_font_begin[], fc_window_font_end[];
#endif

namespace frontend {

std::span<const std::uint8_t> bakedWindowFont() {
#ifdef FC_WINDOW_FONT_FILE
    return {fc_window_font_begin, fc_window_font_end};
#else
    return {};
#endif
}

}   // namespace frontend
