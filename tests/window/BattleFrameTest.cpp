// A battle frame of the authored scene, as `fuseclash --battle 1,2,3` shows it: the fighters in
// their colours in the 3D view, the attack buttons in theirs, and text on the screen.
#include "GlTest.h"

TEST_F(Renderer, BattleFrameShowsTheAttackButtonsInTheirColoursWhereTheyTakeTaps) {
    drawAuthoredBattle();
    // The bound is 0.6 rather than 1, so part of a button may show other colours, such as its
    // label's.
    EXPECT_GT(shareInColour("RedButton", fc::Vec3(0.9f, 0.2f, 0.2f)), 0.6);
    EXPECT_GT(shareInColour("GreenButton", fc::Vec3(0.2f, 0.8f, 0.3f)), 0.6);
    EXPECT_GT(shareInColour("YellowButton", fc::Vec3(0.95f, 0.85f, 0.2f)), 0.6);
}

TEST_F(Renderer, BattleFrameDrawsTheAttackButtonsLabelsInTheirColour) {
    drawAuthoredBattle();
    fc::GameObject* buttons = world->find("Playing3Button");
    ASSERT_NE(buttons, nullptr);
    int checked = 0;
    for (fc::Widget* w : fc::widgetsInDrawOrder(*world)) {
        auto* label = dynamic_cast<fc::TextLabel*>(w);
        // The null test comes first because widgets that are not text labels fail the cast; empty
        // labels have no glyphs to find.
        if (!label || !label->gameObject().isDescendantOf(*buttons) || label->text.empty()) continue;
        const fc::Vec2 c = label->screenCentre();
        int hits = 0;
        // Scans the label's full width but only 0.4 of the font size either side of its centre:
        // size 30 gives 12 pixels each way.
        for (int y = static_cast<int>(c.y - label->fontSize * 0.4f); y < c.y + label->fontSize * 0.4f; ++y)
            for (int x = static_cast<int>(c.x - label->size.x * 0.5f); x < c.x + label->size.x * 0.5f; ++x) {
                if (x < 0 || y < 0 || x >= 1280 || y >= 720) continue;
                // A summed RGB distance under 0.1 leaves out glyph edges blended well into the
                // background.
                hits += glm::length(pixelAt(picture, x, y) - fc::Vec3(label->color)) < 0.1f;
            }
        EXPECT_GT(hits, 20) << label->gameObject().name << ": \"" << label->text << "\"";
        ++checked;
    }
    // Without this count the test would pass when the loop found no labels at all.
    EXPECT_EQ(checked, 3);
}

TEST_F(Renderer, BattleFrameShowsBothFightersInTheirColours) {
    drawAuthoredBattle();
    EXPECT_GT(fighterShare(1), 0.2) << "the main hero";
    EXPECT_GT(fighterShare(3), 0.2) << "the enemy";
}
