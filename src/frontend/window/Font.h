// Text in a real font: DejaVu Sans (regular and bold) baked once into a signed-distance atlas with
// stb_truetype, so one atlas draws every size sharply and gives outlines for free. Baking takes
// longer than the rest of start-up, so the atlas is kept in the user's cache folder and used again
// while the font files and the baking settings are the ones it was made from. The browser build
// downloads no font files: it reads the atlas baked when it was built (saveBaked, loadBaked), with
// the metrics and the kerning of the glyphs the game draws.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace frontend {

enum class FontFace { Regular = 0, Bold = 1 };

struct Glyph {
    float u0, v0, u1, v1;   // atlas rectangle, 0..1
    float x0, y0, x1, y1;   // quad relative to the pen on the baseline, y up, at bake size
    float advance;          // at bake size
};

class Font {
public:
#if defined(__EMSCRIPTEN__) || defined(FC_BROWSER_FONT)
    // The browser's atlas is downloaded: smaller glyphs (a distance field still draws them sharply
    // at a phone's sizes) make it a third of the size.
    static constexpr float kBakeSize = 24;   // pixels of the baked glyphs
    static constexpr int kPadding = 4;       // distance-field reach around each glyph, pixels
#else
    static constexpr float kBakeSize = 40;   // pixels of the baked glyphs
    static constexpr int kPadding = 6;       // distance-field reach around each glyph, pixels
#endif
    static constexpr int kAtlasSize = 1024;
    static constexpr int kEdgeValue = 128;   // the distance field's value on a glyph's outline, of 255

    // Loads both faces from `folder` and bakes the atlas, or reads it from the cache when that was
    // made from the same font files and settings; false (with a message on stderr) when a font
    // file cannot be read. A cache that cannot be read or written only costs the baking.
    bool load(const std::string& folder = "/usr/share/fonts/truetype/dejavu");
    // The browser's font: the baked atlas, glyphs, metrics and kerning of both faces in one file
    // (the atlas rows each stored as their difference from the row above, which compresses well).
    // loadBaked is false when the file is missing or not one saveBaked wrote. The window's own
    // atlas is baked so when the game is built and read from the program's bytes (bakedWindowFont).
    [[nodiscard]] bool saveBaked(const std::string& path) const;
    bool loadBaked(const std::string& path);
    bool loadBaked(std::span<const std::uint8_t> bytes);
    static constexpr const char* kBakedPath = "/fonts/font-atlas.bin";   // where the browser build reads it

    // Whether the last load() took the atlas from the cache.
    [[nodiscard]] bool fromCache() const { return fromCache_; }
    // The cache file: fuseclash/font-atlas.bin under XDG_CACHE_HOME or ~/.cache; empty without
    // either.
    [[nodiscard]] static std::string cachePath();
    // Removes the cache file (the next load bakes afresh).
    static void forgetCache();

    [[nodiscard]] const Glyph* glyph(FontFace face, char32_t codepoint) const;
    [[nodiscard]] float kerning(FontFace face, char32_t a, char32_t b) const;   // at bake size
    [[nodiscard]] float ascent(FontFace face) const { return faces_[static_cast<int>(face)].ascent; }
    [[nodiscard]] float descent(FontFace face) const { return faces_[static_cast<int>(face)].descent; }
    [[nodiscard]] float lineGap(FontFace face) const { return faces_[static_cast<int>(face)].lineGap; }
    // Width of one line at bake size.
    [[nodiscard]] float lineWidth(FontFace face, std::u32string_view line) const;
    [[nodiscard]] const std::vector<std::uint8_t>& atlas() const { return atlas_; }   // one byte a pixel

    // How far one atlas pixel moves the distance value (0..1 units).
    [[nodiscard]] static constexpr float distancePerPixel() {
        return (static_cast<float>(kEdgeValue) / kPadding) / 255.0f;
    }

private:
    struct Face {
        std::vector<unsigned char> file;
        std::vector<unsigned char> info;   // stbtt_fontinfo, kept opaque here
        float scale = 0, ascent = 0, descent = 0, lineGap = 0;
        std::unordered_map<char32_t, Glyph> glyphs;
        std::unordered_map<std::uint64_t, float> kerns;   // a baked font's pairs (first << 32 | second)
    };
    static bool open(Face& f);
    void bake(Face& f);
    [[nodiscard]] std::uint64_t cacheKey() const;
    bool readCache(const std::string& path, std::uint64_t key);
    void writeCache(const std::string& path, std::uint64_t key) const;

    Face faces_[2];
    std::vector<std::uint8_t> atlas_;
    int penX_ = 1, penY_ = 1, rowHeight_ = 0;
    bool fromCache_ = false;
};

// UTF-8 to code points; bad bytes become '?'.
[[nodiscard]] std::u32string decodeUtf8(std::string_view text);
// The same into a buffer kept between calls (its capacity stays: no allocation once it has grown).
void decodeUtf8Into(std::string_view text, std::u32string& out);
// Whether a byte of UTF-8 continues a character (10xxxxxx) rather than starting one.
[[nodiscard]] constexpr bool continuesUtf8(unsigned char byte) { return (byte & 0b11000000) == 0b10000000; }

}   // namespace frontend
