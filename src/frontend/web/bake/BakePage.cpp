// Bakes what the browser build's page needs from the game when the browser build is built
// (scripts/web.sh runs it natively): the font (both faces' signed-distance atlas, glyphs, metrics
// and kerning in one file, so the page downloads no font files and bakes nothing before its first
// frame), and the installed game's icons, the game's title in its own bold face and colours.
//
//   bake-page OUT_DIR      writes OUT_DIR/font-atlas.bin, icon-192.png and icon-512.png
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#pragma GCC diagnostic pop

#include "frontend/window/Font.h"

namespace {

using frontend::Font;
using frontend::FontFace;

struct Rgb {
    float r, g, b;
};
// the title's gold over its dark rim, on the stage's night blue
constexpr Rgb kTitle{1.0f, 0.82f, 0.22f}, kRim{0.05f, 0.03f, 0.02f}, kSkyTop{0.13f, 0.16f, 0.45f},
    kSkyBottom{0.03f, 0.04f, 0.13f};
constexpr float kEdge = static_cast<float>(Font::kEdgeValue) / 255.0f;

float atlasAt(const Font& font, float u, float v) {
    const auto& a = font.atlas();
    const float x = u * Font::kAtlasSize - 0.5f, y = v * Font::kAtlasSize - 0.5f;
    const int x0 = std::clamp(static_cast<int>(std::floor(x)), 0, Font::kAtlasSize - 2);
    const int y0 = std::clamp(static_cast<int>(std::floor(y)), 0, Font::kAtlasSize - 2);
    const float fx = std::clamp(x - static_cast<float>(x0), 0.0f, 1.0f),
                fy = std::clamp(y - static_cast<float>(y0), 0.0f, 1.0f);
    const auto at = [&](int i, int j) {
        return static_cast<float>(a[static_cast<std::size_t>(j) * Font::kAtlasSize + i]) / 255.0f;
    };
    const float top = at(x0, y0) * (1 - fx) + at(x0 + 1, y0) * fx;
    const float bottom = at(x0, y0 + 1) * (1 - fx) + at(x0 + 1, y0 + 1) * fx;
    return top * (1 - fy) + bottom * fy;
}

// The distance field of a line of text drawn at `scale` with its baseline at `baseline`
// (pixels from the top), centred across; each pixel keeps the nearest glyph's value.
void drawLine(const Font& font, std::u32string_view line, float scale, float baseline, int size,
              std::vector<float>& field) {
    float pen = (static_cast<float>(size) - font.lineWidth(FontFace::Bold, line) * scale) * 0.5f;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const frontend::Glyph* g = font.glyph(FontFace::Bold, line[i]);
        if (!g) continue;
        const float left = pen + g->x0 * scale, right = pen + g->x1 * scale;
        const float top = baseline - g->y1 * scale, bottom = baseline - g->y0 * scale;
        for (int y = std::max(0, static_cast<int>(top)); y < std::min(size, static_cast<int>(bottom) + 1); ++y)
            for (int x = std::max(0, static_cast<int>(left)); x < std::min(size, static_cast<int>(right) + 1); ++x) {
                const float s = (static_cast<float>(x) + 0.5f - left) / (right - left);
                const float t = (static_cast<float>(y) + 0.5f - top) / (bottom - top);
                if (s < 0 || s > 1 || t < 0 || t > 1) continue;
                const float d = atlasAt(font, g->u0 + (g->u1 - g->u0) * s, g->v0 + (g->v1 - g->v0) * t);
                float& f = field[static_cast<std::size_t>(y) * size + x];
                f = std::max(f, d);
            }
        pen += g->advance * scale;
        if (i + 1 < line.size()) pen += font.kerning(FontFace::Bold, line[i], line[i + 1]) * scale;
    }
}

float smooth(float from, float to, float v) {
    const float t = std::clamp((v - from) / (to - from), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

bool writeIcon(const Font& font, int size, const std::string& path) {
    const std::u32string lines[2] = {U"FUSE", U"CLASH"};
    const float widest = std::max(font.lineWidth(FontFace::Bold, lines[0]), font.lineWidth(FontFace::Bold, lines[1]));
    // the title inside the middle 70% (what a round or squircle mask keeps)
    const float scale = 0.7f * static_cast<float>(size) / widest;
    const float lineHeight = (font.ascent(FontFace::Bold) - font.descent(FontFace::Bold)) * scale;
    std::vector<float> field(static_cast<std::size_t>(size) * size, 0);
    const float firstBaseline = static_cast<float>(size) * 0.5f - lineHeight * 0.08f;
    drawLine(font, lines[0], scale, firstBaseline, size, field);
    drawLine(font, lines[1], scale, firstBaseline + lineHeight * 0.9f, size, field);
    const float soft = Font::distancePerPixel() / (scale * 1.2f);   // about one output pixel
    const float rim = std::min(0.4f, Font::distancePerPixel() * 2.5f);
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(size) * size * 3);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float d = field[static_cast<std::size_t>(y) * size + x];
            const float t = static_cast<float>(y) / static_cast<float>(size - 1);
            Rgb c{kSkyTop.r + (kSkyBottom.r - kSkyTop.r) * t, kSkyTop.g + (kSkyBottom.g - kSkyTop.g) * t,
                  kSkyTop.b + (kSkyBottom.b - kSkyTop.b) * t};
            const float outline = smooth(kEdge - rim - soft, kEdge - rim + soft, d);
            const float fill = smooth(kEdge - soft, kEdge + soft, d);
            const auto mix = [](Rgb a, Rgb b, float k) {
                return Rgb{a.r + (b.r - a.r) * k, a.g + (b.g - a.g) * k, a.b + (b.b - a.b) * k};
            };
            c = mix(mix(c, kRim, outline), kTitle, fill);
            std::uint8_t* p = &rgb[(static_cast<std::size_t>(y) * size + x) * 3];
            p[0] = static_cast<std::uint8_t>(std::lround(std::clamp(c.r, 0.0f, 1.0f) * 255));
            p[1] = static_cast<std::uint8_t>(std::lround(std::clamp(c.g, 0.0f, 1.0f) * 255));
            p[2] = static_cast<std::uint8_t>(std::lround(std::clamp(c.b, 0.0f, 1.0f) * 255));
        }
    return stbi_write_png(path.c_str(), size, size, 3, rgb.data(), size * 3) != 0;
}

}   // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: bake-page OUT_DIR\n");
        return 2;
    }
    const std::string out = argv[1];
    Font font;
    if (!font.load()) return 1;
    if (!font.saveBaked(out + "/font-atlas.bin")) {
        std::fprintf(stderr, "bake-page: cannot write %s/font-atlas.bin\n", out.c_str());
        return 1;
    }
    for (int size : {192, 512})
        if (!writeIcon(font, size, out + "/icon-" + std::to_string(size) + ".png")) {
            std::fprintf(stderr, "bake-page: cannot write the %d-pixel icon in %s\n", size, out.c_str());
            return 1;
        }
    return 0;
}
