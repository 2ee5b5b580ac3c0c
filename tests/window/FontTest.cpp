#include "frontend/window/Font.h"

#include <gtest/gtest.h>

#include "CacheFolder.h"
#include "frontend/window/BakedFont.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace {

void expectSameFont(const frontend::Font& a, const frontend::Font& b) {
    EXPECT_EQ(a.atlas(), b.atlas());
    for (auto face : {frontend::FontFace::Regular, frontend::FontFace::Bold}) {
        EXPECT_EQ(a.ascent(face), b.ascent(face));
        for (char32_t cp : {U'A', U'g', U'★', U'é', U' '}) {
            SCOPED_TRACE(static_cast<int>(cp));
            const frontend::Glyph* ga = a.glyph(face, cp);
            const frontend::Glyph* gb = b.glyph(face, cp);
            ASSERT_TRUE(ga && gb);
            EXPECT_EQ(ga->u0, gb->u0);
            EXPECT_EQ(ga->v1, gb->v1);
            EXPECT_EQ(ga->x1, gb->x1);
            EXPECT_EQ(ga->advance, gb->advance);
        }
        EXPECT_EQ(a.kerning(face, U'A', U'V'), b.kerning(face, U'A', U'V'));
    }
}

}   // namespace

TEST(Font, AtlasBakedOnceIsReadFromTheCacheAndABrokenCacheIsBakedAgain) {
    CacheFolder folder;
    frontend::Font baked;
    ASSERT_TRUE(baked.load());
    EXPECT_FALSE(baked.fromCache());
    ASSERT_TRUE(std::filesystem::exists(frontend::Font::cachePath()));

    frontend::Font cached;
    ASSERT_TRUE(cached.load());
    EXPECT_TRUE(cached.fromCache());
    expectSameFont(baked, cached);

    // a cut-off file (a full disk, a crash while writing) is not used, and is written anew
    std::filesystem::resize_file(frontend::Font::cachePath(), 5000);
    frontend::Font again;
    ASSERT_TRUE(again.load());
    EXPECT_FALSE(again.fromCache());
    expectSameFont(baked, again);

    // a cache made from other font files or settings is stale: its key no longer matches
    {
        std::fstream f(frontend::Font::cachePath(), std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(8);   // the key, after the magic and the version
        f.put('\x5a');
    }
    frontend::Font stale;
    ASSERT_TRUE(stale.load());
    EXPECT_FALSE(stale.fromCache());
    expectSameFont(baked, stale);
    frontend::Font fresh;
    ASSERT_TRUE(fresh.load());
    EXPECT_TRUE(fresh.fromCache());
}

// Labels come as UTF-8: one to four bytes a character; a byte that cannot start or continue one,
// or a character cut short at the end, reads as "?" and the next byte is read afresh.
TEST(Font, DecodesUtf8AndMarksBrokenBytes) {
    struct Row {
        const char* text;
        std::u32string want;
    };
    const Row rows[] = {
        {"Ab 1", U"Ab 1"},
        {"caf\xc3\xa9", U"caf\u00e9"},
        {"\xe2\x98\x85 \xe2\x9a\xa1", U"\u2605 \u26a1"},
        {"\xf0\x9f\x98\x80!", U"\U0001f600!"},
        {"\xc3(", U"?("},
        {"\x80x", U"?x"},
        {"\xff", U"?"},
        {"\xe2\x98", U"??"},
        {"\xe2\x98x", U"??x"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        EXPECT_EQ(frontend::decodeUtf8(r.text), r.want);
    }
}

// The browser's font: baked here, written as one file and read back, it draws the same glyphs with
// the same kerning; a file cut short or of another kind is refused.
TEST(Font, ABakedFontReadBackIsTheFontItWasBakedFrom) {
    CacheFolder cache;
    frontend::Font baked;
    ASSERT_TRUE(baked.load());
    const std::string path = (std::filesystem::path(::testing::TempDir()) / "baked-font.bin").string();
    ASSERT_TRUE(baked.saveBaked(path));
    frontend::Font read;
    ASSERT_TRUE(read.loadBaked(path));
    expectSameFont(baked, read);
    for (auto face : {frontend::FontFace::Regular, frontend::FontFace::Bold})
        for (auto [a, b] : {std::pair{U'T', U'o'}, std::pair{U'L', U'T'}, std::pair{U'o', U'o'}})
            EXPECT_EQ(baked.kerning(face, a, b), read.kerning(face, a, b));
    EXPECT_NE(baked.kerning(frontend::FontFace::Bold, U'T', U'o'), 0) << "a pair the font kerns";

    const auto size = std::filesystem::file_size(path);
    std::filesystem::resize_file(path, size - 100);
    frontend::Font cut;
    EXPECT_FALSE(cut.loadBaked(path)) << "cut short";
    std::ofstream(path, std::ios::binary | std::ios::trunc) << "FCFA not a baked font";
    EXPECT_FALSE(cut.loadBaked(path)) << "another kind of file";
    std::filesystem::remove(path);
}

// The window's atlas, baked when the game was built and read from the program's bytes, is the one
// the fonts give when baked now (so a build whose atlas is of other settings or other fonts is
// caught); bytes cut short are refused, as none are.
TEST(Font, TheAtlasBuiltIntoTheProgramIsTheOneTheFontsBakeTo) {
    CacheFolder cache;
    frontend::Font baked;
    if (!baked.load()) GTEST_SKIP() << "no font files on this machine";
    const std::span<const std::uint8_t> built = frontend::bakedWindowFont();
    ASSERT_FALSE(built.empty()) << "the build baked no atlas though the font files are there";
    frontend::Font read;
    ASSERT_TRUE(read.loadBaked(built));
    expectSameFont(baked, read);
    EXPECT_EQ(baked.kerning(frontend::FontFace::Bold, U'T', U'o'), read.kerning(frontend::FontFace::Bold, U'T', U'o'));
    frontend::Font cut;
    EXPECT_FALSE(cut.loadBaked(built.first(built.size() - 100))) << "cut short";
    EXPECT_FALSE(cut.loadBaked(std::span<const std::uint8_t>())) << "nothing";
}
