/*
 * Builds the glyph atlas the window's text is drawn from, and answers the questions layout asks of
 * it: a glyph's place, a pair's kerning, a line's width. Elsewhere than in the browser, load()
 * opens both faces, then takes atlas and glyphs from the cache file or bakes them and writes that
 * cache. In the browser it reads a baked file of the format saveBaked() writes, which carries the
 * metrics and kerning too, so no font file is needed. Both faces share one atlas and one packing
 * pen, so they are baked one after the other. UTF-8 labels are decoded here as well, with '?'
 * standing in for malformed bytes.
 */
#include "frontend/window/Font.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#ifndef __EMSCRIPTEN__
#include <thread>
#endif
#include <unistd.h>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>
#pragma GCC diagnostic pop

#include "frontend/window/Fnv.h"

namespace frontend {
namespace {

// The glyphs the game draws: printable ASCII and the few symbols its labels and pictures use.
std::vector<char32_t> bakedCodepoints() {
    // 95 printable ASCII characters and 18 symbols make 113. Both the set and its order go into
    // the cache key, and the order also decides where each glyph lands in the atlas.
    std::vector<char32_t> cps;
    for (char32_t c = U' '; c <= U'~'; ++c) cps.push_back(c);
    for (char32_t c :
         {U'★', U'☆', U'♥', U'✓', U'✕', U'▶', U'◀', U'▲', U'▼', U'•', U'…', U'–', U'—', U'’', U'“', U'”', U'×', U'⚡'})
        cps.push_back(c);
    return cps;
}

// The stb struct is kept as raw bytes. The pointer is good only once Font::open() has given the
// vector sizeof(stbtt_fontinfo) bytes, which is why kerning() tests for an empty vector first.
[[maybe_unused]] stbtt_fontinfo* infoOf(std::vector<unsigned char>& storage) {
    return reinterpret_cast<stbtt_fontinfo*>(storage.data());
}
[[maybe_unused]] const stbtt_fontinfo* infoOf(const std::vector<unsigned char>& storage) {
    return reinterpret_cast<const stbtt_fontinfo*>(storage.data());
}

// 64-bit FNV-1a, eight bytes a step.
std::uint64_t hashBytes(std::uint64_t h, const void* data, std::size_t n) {
    const auto* p = static_cast<const unsigned char*>(data);
    // The caller passes the hash so far, so several buffers can be chained. With n = 19 the first
    // loop takes two words and the second the last three bytes one at a time; the result therefore
    // differs from a plain bytewise FNV-1a.
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t word = 0;
        // Copied rather than read through a cast pointer, since the data need not be aligned for a
        // 64-bit word.
        std::memcpy(&word, p + i, 8);
        h = (h ^ word) * kFnv64Prime;
    }
    for (; i < n; ++i) h = (h ^ p[i]) * kFnv64Prime;
    return h;
}

// What the cache file holds: this header, then per face its glyph count and glyphs, then the atlas.
// Raise the version when the baking itself changes (what Font::bake does with a glyph).
struct CacheHeader {
    char magic[4] = {'F', 'C', 'F', 'A'};
    std::uint32_t version = 1;
    // Font::cacheKey() of the run that wrote the file; readCache() refuses the file when it
    // differs.
    std::uint64_t key = 0;
    std::uint32_t atlasSize = 0;
    std::uint32_t glyphCounts[2] = {0, 0};
};
// Written to both the cache and the baked file as raw memory, so a change to Glyph's layout
// changes both formats and calls for raising both headers' versions.
struct CachedGlyph {
    std::uint32_t codepoint;
    Glyph glyph;
};

// The browser's baked font: this header, per face its metrics, glyphs and kerning pairs, then the
// atlas's first `rows` rows, each byte less the one above it.
struct BakedHeader {
    char magic[4] = {'F', 'C', 'F', 'B'};
    std::uint32_t version = 1;
    // Only `rows` rows are stored; loadBaked() leaves the others zero.
    std::uint32_t atlasSize = 0, rows = 0;
    std::uint32_t glyphCounts[2] = {0, 0}, kernCounts[2] = {0, 0};
};
// Pixels at the bake size, already scaled from font units.
struct BakedMetrics {
    float ascent, descent, lineGap;
};
struct BakedKern {
    std::uint32_t first, second;
    // Pixels at the bake size as well, so kerning() hands it out without scaling.
    float advance;
};
// A bound on the counts a baked header may claim, tested before vectors of that size are
// allocated.
constexpr std::uint32_t kMostBakedItems = 1u << 20;

// The first character sits in the upper 32 bits, so the order counts: "AV" and "VA" have separate
// keys.
constexpr std::uint64_t pairKey(char32_t a, char32_t b) { return (static_cast<std::uint64_t>(a) << 32) | b; }

// UTF-8: a lead byte 110xxxxx starts a character of two bytes, 1110xxxx of three, 11110xxx of four;
// each byte after the lead is 10xxxxxx and brings six more bits.
struct Utf8Lead {
    unsigned char mask, pattern;
};
constexpr Utf8Lead kUtf8Leads[] = {{0b11100000, 0b11000000}, {0b11110000, 0b11100000}, {0b11111000, 0b11110000}};
constexpr unsigned char kTailBits = 0b00111111;
constexpr int kBitsPerTail = 6;

// How many bytes follow a lead byte; -1 for a byte that cannot lead.
int tailBytesAfter(unsigned char lead) {
    if (lead < 0x80) return 0;
    for (int k = 0; k < 3; ++k)
        if ((lead & kUtf8Leads[k].mask) == kUtf8Leads[k].pattern) return k + 1;
    // A continuation byte (10xxxxxx) or one from 0xF8 up matches no lead pattern.
    return -1;
}

}   // namespace

std::u32string decodeUtf8(std::string_view s) {
    std::u32string out;
    decodeUtf8Into(s, out);
    return out;
}

void decodeUtf8Into(std::string_view s, std::u32string& out) {
    // Clearing first lets a caller use one string again and again, each call replacing what it
    // held.
    out.clear();
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        const int extra = tailBytesAfter(c);
        // A character cut off by the end of the text counts as malformed: a three-byte lead at
        // index 5 of 7 bytes gives 5 + 2 >= 7. This test also keeps the loop below inside the
        // string.
        if (extra < 0 || i + extra >= s.size()) {
            out.push_back(U'?');
            ++i;
            continue;
        }
        // The mask shrinks with the length: 5 bits for two bytes, 4 for three, 3 for four. For '×'
        // (C3 97) the lead gives 3, then (3 << 6) | 0x17 = 0xD7.
        char32_t cp = extra == 0 ? c : c & (kTailBits >> extra);   // the lead's own bits
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const unsigned char cc = static_cast<unsigned char>(s[i + k]);
            if (!continuesUtf8(cc)) ok = false;
            cp = (cp << kBitsPerTail) | (cc & kTailBits);
        }
        out.push_back(ok ? cp : U'?');
        // After a bad tail only the lead is skipped, so the bytes behind it get their own chance:
        // C3 41 decodes to "?A" and the 'A' is not lost.
        i += ok ? extra + 1 : 1;
    }
}

// False means no usable font. A cache that cannot be read or written is no failure: the atlas is
// then baked, or simply not kept.
bool Font::load(const std::string& folder) {
    fromCache_ = false;
#ifdef __EMSCRIPTEN__
    (void)folder;
    if (loadBaked(kBakedPath)) return true;
    std::fprintf(stderr, "fuseclash: cannot read the baked font %s; text is not drawn\n", kBakedPath);
    return false;
#else
    const char* files[2] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"};
    for (int i = 0; i < 2; ++i) {
        const std::string path = folder + "/" + files[i];
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "fuseclash: cannot read font %s; text is not drawn\n", path.c_str());
            return false;
        }
        // stb's font info points into these bytes, so they must stay in memory, unchanged, for as
        // long as the face is baked or asked for kerning.
        faces_[i].file.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (!open(faces_[i])) {
            std::fprintf(stderr, "fuseclash: %s is not a font this build can read; text is not drawn\n", path.c_str());
            return false;
        }
    }
    const std::string cache = cachePath();
    const std::uint64_t key = cacheKey();
    // Comes after both faces are open: the key hashes their bytes, and the cache holds neither
    // metrics nor kerning, which come from the opened files.
    if (!cache.empty() && readCache(cache, key)) {
        fromCache_ = true;
        return true;
    }
    atlas_.assign(static_cast<std::size_t>(kAtlasSize) * kAtlasSize, 0);
    // Starting at 1 leaves an empty row and column at the atlas's edge. The pen is set once for
    // both faces, so the second goes on where the first stopped.
    penX_ = penY_ = 1;
    rowHeight_ = 0;
    for (Face& f : faces_) bake(f);
    if (!cache.empty()) writeCache(cache, key);
    return true;
#endif
}

// Writes the file loadBaked() reads; the order of the writes below must match its reads. False
// when no atlas is loaded or the file cannot be written.
bool Font::saveBaked(const std::string& path) const {
    if (atlas_.empty()) return false;
    BakedHeader header;
    header.atlasSize = kAtlasSize;
    std::size_t used = 0;   // rows past the last glyph are empty
    // The last non-zero byte decides: at index i it lies in row i / kAtlasSize, so one more than
    // that is the number of rows to keep. A blank atlas gives 0.
    for (std::size_t i = 0; i < atlas_.size(); ++i)
        if (atlas_[i]) used = i / kAtlasSize + 1;
    header.rows = static_cast<std::uint32_t>(used);
    std::vector<CachedGlyph> glyphs[2];
    std::vector<BakedKern> kerns[2];
    const std::vector<char32_t> cps = bakedCodepoints();
    for (int i = 0; i < 2; ++i) {
        for (const auto& [cp, g] : faces_[i].glyphs)
            glyphs[i].push_back(CachedGlyph{static_cast<std::uint32_t>(cp), g});
        // A baked font cannot ask stb later, so every ordered pair is tried now, 113 * 113 = 12769
        // per face, and the non-zero ones are kept.
        for (char32_t a : cps)
            for (char32_t b : cps)
                if (const float k = kerning(static_cast<FontFace>(i), a, b); k != 0)
                    kerns[i].push_back(BakedKern{static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(b), k});
        header.glyphCounts[i] = static_cast<std::uint32_t>(glyphs[i].size());
        header.kernCounts[i] = static_cast<std::uint32_t>(kerns[i].size());
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(reinterpret_cast<const char*>(&header), sizeof header);
    for (int i = 0; i < 2; ++i) {
        const BakedMetrics m{faces_[i].ascent, faces_[i].descent, faces_[i].lineGap};
        out.write(reinterpret_cast<const char*>(&m), sizeof m);
        out.write(reinterpret_cast<const char*>(glyphs[i].data()),
                  static_cast<std::streamsize>(glyphs[i].size() * sizeof(CachedGlyph)));
        out.write(reinterpret_cast<const char*>(kerns[i].data()),
                  static_cast<std::streamsize>(kerns[i].size() * sizeof(BakedKern)));
    }
    std::vector<std::uint8_t> rows(used * kAtlasSize);
    // Differences wrap modulo 256: a 10 beneath a 250 is stored as 16, and loading adds 16 + 250 =
    // 266, which is 10 again. The first row has none above it and is stored as it is.
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i] = static_cast<std::uint8_t>(atlas_[i] - (i >= kAtlasSize ? atlas_[i - kAtlasSize] : 0));
    out.write(reinterpret_cast<const char*>(rows.data()), static_cast<std::streamsize>(rows.size()));
    // Flushing first brings out a write error that would otherwise stay hidden in the stream's
    // buffer.
    return static_cast<bool>(out.flush());
}

bool Font::loadBaked(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return loadBaked(bytes);
}

namespace {
// Reads a baked font's parts in turn; each read is false once the bytes run out.
class BakedReader {
public:
    explicit BakedReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    bool read(void* to, std::size_t n) {
        // Compared with what is left, not as at_ + n, which could overflow. at_ never passes the
        // end, so the subtraction cannot wrap.
        if (n > bytes_.size() - at_) return false;
        // An empty vector's data() may be null, which memcpy must not be given even for zero
        // bytes.
        if (n) std::memcpy(to, bytes_.data() + at_, n);
        at_ += n;
        return true;
    }
    template <class T>
    bool read(std::vector<T>& items) {
        // Fills the vector at its present size, so the caller sizes it from the header's counts
        // beforehand.
        return read(items.data(), items.size() * sizeof(T));
    }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
};
}   // namespace

// Everything is read into locals and moved into the font only at the end, so a short or foreign
// file returns false and leaves the font as it was.
bool Font::loadBaked(std::span<const std::uint8_t> bytes) {
    BakedReader in(bytes);
    BakedHeader want, got;
    if (!in.read(&got, sizeof got) || std::memcmp(got.magic, want.magic, 4) != 0 || got.version != want.version ||
        got.atlasSize != kAtlasSize || got.rows > kAtlasSize)
        return false;
    Face faces[2];
    for (int i = 0; i < 2; ++i) {
        BakedMetrics m{};
        if (got.glyphCounts[i] > kMostBakedItems || got.kernCounts[i] > kMostBakedItems || !in.read(&m, sizeof m))
            return false;
        faces[i].ascent = m.ascent;
        faces[i].descent = m.descent;
        faces[i].lineGap = m.lineGap;
        std::vector<CachedGlyph> glyphs(got.glyphCounts[i]);
        std::vector<BakedKern> kerns(got.kernCounts[i]);
        if (!in.read(glyphs) || !in.read(kerns)) return false;
        for (const CachedGlyph& g : glyphs) faces[i].glyphs[g.codepoint] = g.glyph;
        for (const BakedKern& k : kerns) faces[i].kerns[pairKey(k.first, k.second)] = k.advance;
    }
    std::vector<std::uint8_t> atlas(static_cast<std::size_t>(kAtlasSize) * kAtlasSize, 0);
    const std::size_t stored = static_cast<std::size_t>(got.rows) * kAtlasSize;
    if (!in.read(atlas.data(), stored)) return false;
    // Runs from the second row downwards, because each byte needs the one above it already
    // restored.
    for (std::size_t i = kAtlasSize; i < stored; ++i)
        atlas[i] = static_cast<std::uint8_t>(atlas[i] + atlas[i - kAtlasSize]);
    // The new faces have an empty `info`, and by that kerning() knows to use their pair table
    // instead of stb.
    for (int i = 0; i < 2; ++i) faces_[i] = std::move(faces[i]);
    atlas_ = std::move(atlas);
    fromCache_ = false;
    return true;
}

bool Font::open(Face& f) {
    f.info.assign(sizeof(stbtt_fontinfo), 0);
    stbtt_fontinfo* info = infoOf(f.info);
    if (!stbtt_InitFont(info, f.file.data(), stbtt_GetFontOffsetForIndex(f.file.data(), 0))) return false;
    // The scale that makes ascent minus descent kBakeSize pixels; all the face's metrics, advances
    // and kerning are multiplied by it.
    f.scale = stbtt_ScaleForPixelHeight(info, kBakeSize);
    int asc = 0, desc = 0, gap = 0;
    stbtt_GetFontVMetrics(info, &asc, &desc, &gap);
    f.ascent = static_cast<float>(asc) * f.scale;
    f.descent = static_cast<float>(desc) * f.scale;
    f.lineGap = static_cast<float>(gap) * f.scale;
    // A face opened again must not keep glyphs that point into an earlier atlas.
    f.glyphs.clear();
    return true;
}

namespace {
// One glyph's distance field, made on its own before it is packed into the atlas.
struct GlyphField {
    // The advance is in font units until bake() scales it; the sizes and offsets are already
    // pixels.
    int advance = 0, width = 0, height = 0, xoff = 0, yoff = 0;
    unsigned char* sdf = nullptr;   // stb's, freed once packed
    // Tells a character the font lacks from one that merely has no outline, such as the space,
    // whose `sdf` is null but whose advance counts.
    bool present = false;
};

void makeField(const stbtt_fontinfo* info, float scale, char32_t cp, GlyphField& out) {
    // A missing character stays absent, and glyph() later answers with '?' for it. The space skips
    // this test, so it is always recorded.
    if (cp != U' ' && stbtt_FindGlyphIndex(info, static_cast<int>(cp)) == 0) return;
    out.present = true;
    int lsb = 0;
    stbtt_GetCodepointHMetrics(info, static_cast<int>(cp), &out.advance, &lsb);
    // The scale of distances, kEdgeValue / kPadding per pixel, makes the field fall from
    // kEdgeValue on the outline to 0 at kPadding pixels outside it, just where the padding ends.
    out.sdf = stbtt_GetCodepointSDF(info, scale, static_cast<int>(cp), Font::kPadding, Font::kEdgeValue,
                                    static_cast<float>(Font::kEdgeValue) / Font::kPadding, &out.width, &out.height,
                                    &out.xoff, &out.yoff);
}

// Every glyph's field: on a few threads at once where there are threads (the glyphs do not
// depend on each other, and the fonts are only read); in turn in the browser.
std::vector<GlyphField> makeFields(const stbtt_fontinfo* info, float scale, const std::vector<char32_t>& cps) {
    // Sized before the work starts: each thread writes only its own elements and the vector never
    // moves, so no lock is needed.
    std::vector<GlyphField> fields(cps.size());
#ifdef __EMSCRIPTEN__
    for (std::size_t i = 0; i < cps.size(); ++i) makeField(info, scale, cps[i], fields[i]);
#else
    constexpr unsigned kMostThreads = 8;
    // hardware_concurrency() may return 0 when it cannot tell; the clamp then leaves one thread.
    const unsigned n = std::clamp(std::thread::hardware_concurrency(), 1u, kMostThreads);
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < n; ++t)
        threads.emplace_back([&, t] {
            // Threads take every n-th glyph: of four, thread 1 makes 1, 5, 9 and so on.
            for (std::size_t i = t; i < cps.size(); i += n) makeField(info, scale, cps[i], fields[i]);
        });
    // The threads hold references to this function's locals, so all must end before it returns.
    for (std::thread& t : threads) t.join();
#endif
    return fields;
}
}   // namespace

// A change here must raise CacheHeader::version, or old caches would keep the old glyphs. The
// glyphs are packed in the order of their code points, however their fields were made.
void Font::bake(Face& f) {
    const stbtt_fontinfo* info = infoOf(f.info);
    const std::vector<char32_t> cps = bakedCodepoints();
    std::vector<GlyphField> fields = makeFields(info, f.scale, cps);
    bool full = false;
    for (std::size_t i = 0; i < cps.size(); ++i) {
        GlyphField& field = fields[i];
        // Once the atlas is full the loop still runs on, to free the fields that are left.
        if (!field.present || full) {
            if (field.sdf) stbtt_FreeSDF(field.sdf, nullptr);
            continue;
        }
        Glyph g{};
        g.advance = static_cast<float>(field.advance) * f.scale;
        if (field.sdf) {
            const int w = field.width, h = field.height;
            // Glyphs are packed in rows. When one does not fit in width, the pen drops below the
            // tallest of the row with a pixel between: from y = 1 with a height of 40 to y = 42.
            // The gaps keep neighbours from bleeding into each other when sampled.
            if (penX_ + w + 1 >= kAtlasSize) {
                penX_ = 1;
                penY_ += rowHeight_ + 1;
                rowHeight_ = 0;
            }
            if (penY_ + h + 1 >= kAtlasSize) {
                stbtt_FreeSDF(field.sdf, nullptr);
                full = true;   // atlas full: the rest draw as nothing
                continue;
            }
            // The field's first row is the glyph's top, so v0 is the top edge and v1 the bottom.
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    atlas_[static_cast<std::size_t>(penY_ + y) * kAtlasSize + penX_ + x] = field.sdf[y * w + x];
            g.u0 = static_cast<float>(penX_) / kAtlasSize;
            g.v0 = static_cast<float>(penY_) / kAtlasSize;
            g.u1 = static_cast<float>(penX_ + w) / kAtlasSize;
            g.v1 = static_cast<float>(penY_ + h) / kAtlasSize;
            // stb's offsets are y down from the baseline; the UI is y up
            g.x0 = static_cast<float>(field.xoff);
            g.x1 = static_cast<float>(field.xoff + w);
            // With yoff = -30 and h = 40 the quad reaches from 30 above the baseline (y1) to 10
            // below it (y0 = -10).
            g.y1 = static_cast<float>(-field.yoff);
            g.y0 = static_cast<float>(-field.yoff - h);
            penX_ += w + 1;
            rowHeight_ = std::max(rowHeight_, h);
            stbtt_FreeSDF(field.sdf, nullptr);
        }
        // A glyph without a field is stored too, with its advance and an empty quad.
        f.glyphs[cps[i]] = g;
    }
}

// An empty path means no cache, and load(), forgetCache() and the rest then leave the disk alone.
// XDG_CACHE_HOME comes before HOME/.cache; an unset, empty or relative value is passed over.
std::string Font::cachePath() {
#ifdef __EMSCRIPTEN__
    return {};   // the browser's files live in memory: a cache there would only be baked again
#else
    std::filesystem::path base;
    const char* xdg = std::getenv("XDG_CACHE_HOME");
    const char* home = std::getenv("HOME");
    if (xdg && *xdg && std::filesystem::path(xdg).is_absolute()) base = xdg;
    else if (home && *home && std::filesystem::path(home).is_absolute()) base = std::filesystem::path(home) / ".cache";
    else return {};
    return (base / "fuseclash" / "font-atlas.bin").string();
#endif
}

void Font::forgetCache() {
    // Errors are collected here and dropped: a cache that is already gone is as good as one
    // removed.
    std::error_code ec;
    if (const std::string path = cachePath(); !path.empty()) std::filesystem::remove(path, ec);
}

// The font files' bytes and everything that shapes the atlas: a change to either bakes afresh.
std::uint64_t Font::cacheKey() const {
    std::uint64_t h = kFnv64Offset;
    for (const Face& f : faces_) {
        // Hashing each length before its bytes marks where one file ends and the next begins.
        const std::uint64_t size = f.file.size();
        h = hashBytes(h, &size, sizeof size);
        h = hashBytes(h, f.file.data(), f.file.size());
    }
    const float bake[3] = {kBakeSize, static_cast<float>(kPadding), static_cast<float>(kAtlasSize)};
    h = hashBytes(h, bake, sizeof bake);
    const std::vector<char32_t> cps = bakedCodepoints();
    return hashBytes(h, cps.data(), cps.size() * sizeof(char32_t));
}

// False for a file that is missing, short, or of another version, key or atlas size. Nothing in
// the font changes until all of it has been read, so load() can go on to bake.
bool Font::readCache(const std::string& path, std::uint64_t key) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    CacheHeader want, got;
    want.key = key;
    want.atlasSize = kAtlasSize;
    if (!in.read(reinterpret_cast<char*>(&got), sizeof got) || std::memcmp(got.magic, want.magic, 4) != 0 ||
        got.version != want.version || got.key != key || got.atlasSize != want.atlasSize)
        return false;
    std::vector<CachedGlyph> glyphs[2];
    for (int i = 0; i < 2; ++i) {
        // Far above the 113 glyphs a face can have; it stops a damaged count from asking for a
        // huge allocation.
        if (got.glyphCounts[i] > 4096) return false;
        glyphs[i].resize(got.glyphCounts[i]);
        if (!in.read(reinterpret_cast<char*>(glyphs[i].data()),
                     static_cast<std::streamsize>(glyphs[i].size() * sizeof(CachedGlyph))))
            return false;
    }
    std::vector<std::uint8_t> atlas(static_cast<std::size_t>(kAtlasSize) * kAtlasSize);
    if (!in.read(reinterpret_cast<char*>(atlas.data()), static_cast<std::streamsize>(atlas.size()))) return false;
    atlas_ = std::move(atlas);
    for (int i = 0; i < 2; ++i)
        for (const CachedGlyph& g : glyphs[i]) faces_[i].glyphs[g.codepoint] = g.glyph;
    return true;
}

// Failing is silent, since the font in memory is complete; the next start just bakes again.
void Font::writeCache(const std::string& path, std::uint64_t key) const {
    std::error_code ec;
    const std::filesystem::path file(path);
    std::filesystem::create_directories(file.parent_path(), ec);
    if (ec) return;
    CacheHeader header;
    header.key = key;
    header.atlasSize = kAtlasSize;
    std::vector<CachedGlyph> glyphs[2];
    for (int i = 0; i < 2; ++i) {
        for (const auto& [cp, g] : faces_[i].glyphs)
            glyphs[i].push_back(CachedGlyph{static_cast<std::uint32_t>(cp), g});
        header.glyphCounts[i] = static_cast<std::uint32_t>(glyphs[i].size());
    }
    // written beside the cache and renamed over it, so a reader never sees half a file
    const std::filesystem::path temp = file.string() + "." + std::to_string(getpid()) + ".tmp";
    {
        // The process id in the name keeps two games started together from writing one temporary
        // file. The inner scope closes the stream before the rename.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return;
        out.write(reinterpret_cast<const char*>(&header), sizeof header);
        for (const auto& g : glyphs)
            out.write(reinterpret_cast<const char*>(g.data()),
                      static_cast<std::streamsize>(g.size() * sizeof(CachedGlyph)));
        out.write(reinterpret_cast<const char*>(atlas_.data()), static_cast<std::streamsize>(atlas_.size()));
        // A write that failed, on a full disk for instance, must not be renamed over a good cache.
        if (!out.flush()) {
            out.close();
            std::filesystem::remove(temp, ec);
            return;
        }
    }
    std::filesystem::rename(temp, file, ec);
    if (ec) std::filesystem::remove(temp, ec);
}

// Falls back to the face's '?', and to null when that is absent too, so callers must test the
// result. The pointer leads into the face's own map and does not outlast a reload.
const Glyph* Font::glyph(FontFace face, char32_t cp) const {
    const auto& glyphs = faces_[static_cast<int>(face)].glyphs;
    auto it = glyphs.find(cp);
    if (it != glyphs.end()) return &it->second;
    it = glyphs.find(U'?');
    return it == glyphs.end() ? nullptr : &it->second;
}

float Font::kerning(FontFace face, char32_t a, char32_t b) const {
    const Face& f = faces_[static_cast<int>(face)];
    if (f.info.empty()) {   // a baked font: its pairs
        const auto it = f.kerns.find(pairKey(a, b));
        return it == f.kerns.end() ? 0 : it->second;
    }
#ifdef __EMSCRIPTEN__
    return 0;   // the browser's font is always baked
#else
    // stb answers in font units; the scale turns them into pixels at the bake size, the unit of
    // the baked pairs and the advances.
    return static_cast<float>(stbtt_GetCodepointKernAdvance(infoOf(f.info), static_cast<int>(a), static_cast<int>(b))) *
           f.scale;
#endif
}

// The width at the bake size, which a caller scales to its text size. Kerning is added between
// neighbours only: advances of 40 and 41 with a kerning of -3 give 78. An empty line is 0 wide,
// and a line break is not special here: it would be measured as '?'.
float Font::lineWidth(FontFace face, std::u32string_view line) const {
    float w = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (const Glyph* g = glyph(face, line[i])) w += g->advance;
        if (i + 1 < line.size()) w += kerning(face, line[i], line[i + 1]);
    }
    return w;
}

}   // namespace frontend
