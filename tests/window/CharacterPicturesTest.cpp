// The characters' pictures come from their own models: every character's card is drawn (a figure
// fills a good part of it), each is rendered once however often it is asked for, the base heroes
// stand apart by silhouette alone (no two share 96 % of their figure), and every fused form covers more of its card than its base.
#include <gtest/gtest.h>

#include <vector>

// the GL prototypes before the window library's header brings in its own
#include "frontend/window/Gl.h"

#include "GlTest.h"
#include "content/CharacterStats.h"
#include "frontend/window/CharacterPictures.h"
#include "selection/Roster.h"

namespace {

using Kind = content::CharacterPictureKind;
using Mask = std::vector<bool>;   // the figure's pixels in the cell

Mask maskOf(const frontend::CharacterPictures& pictures, const frontend::CharacterPictures::Cell& cell) {
    const int x = static_cast<int>(cell.uv0.x * frontend::CharacterPictures::kAtlasSize + 0.5f);
    const int y = static_cast<int>(cell.uv0.y * frontend::CharacterPictures::kAtlasSize + 0.5f);
    const int w = frontend::CharacterPictures::kCellWidth, h = frontend::CharacterPictures::kCellHeight;
    GLuint fbo = 0;
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, pictures.texture(), 0);
    std::vector<unsigned char> rgba(static_cast<std::size_t>(w) * h * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &fbo);
    Mask m(static_cast<std::size_t>(w) * h);
    for (std::size_t i = 0; i < m.size(); ++i) m[i] = rgba[i * 4 + 3] > 127;
    return m;
}

double coverage(const Mask& m) {
    std::size_t n = 0;
    for (bool b : m) n += b;
    return static_cast<double>(n) / static_cast<double>(m.size());
}

// The share of the two figures' pixels that only one of them covers.
double difference(const Mask& a, const Mask& b) {
    std::size_t only = 0, any = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        only += a[i] != b[i];
        any += a[i] || b[i];
    }
    return any ? static_cast<double>(only) / static_cast<double>(any) : 0;
}

class CharacterPictures : public GlTest {};

}   // namespace

TEST_F(CharacterPictures, EveryFigureIsDrawnOnceFamiliesStandApartAndFusedFormsAreGrander) {
    frontend::CharacterPictures pictures;
    ASSERT_TRUE(pictures.init());
    std::vector<Mask> masks;
    for (int pick = 0; pick < content::kCharacterCount; ++pick)
        masks.push_back(maskOf(pictures, pictures.cellOf({pick, Kind::Card})));
    for (int pick = 0; pick < content::kCharacterCount; ++pick) {
        SCOPED_TRACE(content::characterStats(pick).displayName);
        EXPECT_GT(coverage(masks[static_cast<std::size_t>(pick)]), 0.12) << "the figure fills a good part of its card";
        pictures.cellOf({pick, Kind::Card});
    }
    EXPECT_EQ(pictures.renderedCount(), content::kCharacterCount) << "asked again, none is rendered twice";

    for (int a = 1; a <= 7; ++a)
        for (int b = a + 1; b <= 7; ++b) {
            SCOPED_TRACE(std::to_string(a) + " and " + std::to_string(b));
            // limbs and torso are the same rig: the family's features make the difference
            EXPECT_GT(difference(masks[static_cast<std::size_t>(a)], masks[static_cast<std::size_t>(b)]), 0.04);
        }
    for (int pick = 10; pick < content::kCharacterCount; ++pick) {
        SCOPED_TRACE(content::characterStats(pick).displayName);
        const int base = Roster::entry(pick)->line;
        EXPECT_GT(coverage(masks[static_cast<std::size_t>(pick)]),
                  coverage(masks[static_cast<std::size_t>(base)]) * 1.05);
    }
}

TEST_F(CharacterPictures, IconsAndPortraitsAreSquareCellsOfTheirOwn) {
    frontend::CharacterPictures pictures;
    ASSERT_TRUE(pictures.init());
    const auto card = pictures.cellOf({1, Kind::Card});
    const auto icon = pictures.cellOf({1, Kind::Icon});
    const auto portrait = pictures.cellOf({1, Kind::Portrait});
    EXPECT_EQ(pictures.renderedCount(), 3);
    const float size = frontend::CharacterPictures::kAtlasSize;
    EXPECT_NEAR((icon.uv1.x - icon.uv0.x) * size, (icon.uv1.y - icon.uv0.y) * size, 0.5f);
    EXPECT_NEAR((card.uv1.x - card.uv0.x) / (card.uv1.y - card.uv0.y),
                frontend::CharacterPictures::aspectOf(Kind::Card), 0.01f);
    EXPECT_NE(icon.uv0, portrait.uv0);
    EXPECT_GT(coverage(maskOf(pictures, icon)), 0.2) << "head and shoulders fill the icon";
}
