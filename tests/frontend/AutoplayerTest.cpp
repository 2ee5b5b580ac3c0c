// The autoplayer answering the partner's offers in the authored scene: it knows the accept and the
// decline button from the scene's own description of the option screens, not from their names.
#include <gtest/gtest.h>

#include <string>

#include "SceneTest.h"
#include "battle/PlayerTurnScript.h"
#include "content/BattleStart.h"
#include "content/PartnerOptions.h"
#include "frontend/runner/Autoplayer.h"

namespace {

constexpr int kMaxFrames = 30 * 60 * 3;   // three minutes of battle

class Autoplayer : public SceneTest {
protected:
    // Plays a battle until the autoplayer taps on an open offer; the name of what it tapped.
    std::string firstAnswer(float acceptPartner) {
        PlayerTurnScript::playState = PlayState::kNoBattle;
        content::requestBattle(*world, {1, 2, 3});
        frontend::AutoplaySkill skill;
        skill.acceptPartner = acceptPartner;
        frontend::Autoplayer player(5, skill);
        const auto offers = content::partnerOptionScreens(*world);
        for (int f = 0; f < kMaxFrames; ++f) {
            const auto e = player.decide(*world);
            for (const content::PartnerOptionScreen& offer : offers) {
                if (!e || !offer.screen->activeInHierarchy()) continue;
                for (const fc::GameObject* button : {offer.accept.get(), offer.decline.get()})
                    if (button->getComponent<fc::Widget>()->containsPoint(e->position)) return button->name;
                return "something else on " + offer.screen->name;
            }
            if (e) world->input().queueTap(e->position);
            frames(1);
        }
        return "no offer answered";
    }
};

}   // namespace

TEST_F(Autoplayer, SceneDescribesEveryOfferWithItsTwoButtons) {
    const auto offers = content::partnerOptionScreens(*world);
    ASSERT_EQ(offers.size(), 3u);
    for (const content::PartnerOptionScreen& offer : offers) {
        ASSERT_TRUE(offer.screen && offer.accept && offer.decline);
        SCOPED_TRACE(offer.screen->name);
        EXPECT_NE(offer.accept.get(), offer.decline.get());
        EXPECT_TRUE(offer.accept->isDescendantOf(*offer.screen));
        EXPECT_TRUE(offer.decline->isDescendantOf(*offer.screen));
        EXPECT_NE(offer.accept->getComponent<fc::Button>(), nullptr);
        EXPECT_NE(offer.decline->getComponent<fc::Button>(), nullptr);
    }
}

TEST_F(Autoplayer, PlayerWhoNeverTakesThePartnerTapsDecline) {
    EXPECT_EQ(firstAnswer(0), "AssistAttackDecline");
    expectNoContentFaults();
}

TEST_F(Autoplayer, PlayerWhoAlwaysTakesThePartnerTapsAccept) {
    EXPECT_EQ(firstAnswer(1), "AssistAttackAccept");
    expectNoContentFaults();
}

// The hero panel while only some of its choices take taps: whichever choice the player draws, the
// press lands on one that can take it (a drawn choice that could not be tapped was a null press).
TEST_F(Autoplayer, OnTheHeroPanelItPressesOnlyAChoiceThatTakesTaps) {
    world = std::make_unique<fc::World>();
    fc::GameObject& panel = world->createObject("Panel");
    panel.addComponent<fc::Canvas>();
    fc::Button* open = nullptr;
    for (int k = 1; k <= 5; ++k) {
        fc::GameObject& o = world->createObject("HeroChoice" + std::to_string(k), &panel);
        o.transform().localPosition = fc::Vec3(200.0f * static_cast<float>(k), 300, 0);
        auto& b = o.addComponent<fc::Button>();
        b.size = fc::Vec2(120, 120);
        b.interactable = k == 4;
        if (k == 4) open = &b;
    }
    world->begin();
    frames(1);
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        frontend::Autoplayer player(seed);
        player.playScreens(true);
        int presses = 0;
        for (int f = 0; f < 300 && presses < 3; ++f) {
            const auto e = player.decide(*world);
            frames(1);
            if (!e) continue;
            EXPECT_TRUE(open->containsPoint(e->position)) << "seed " << seed;
            presses++;
        }
        EXPECT_EQ(presses, 3) << "seed " << seed;
    }
}

namespace {

// What may lie over the button: nothing, a button, a panel that blocks taps, or a picture that
// lets them through (its alpha given).
enum class Cover { None, Button, Panel, Picture };

// A screen of one button to lead on, alone or on a notice, and perhaps something over it.
struct OneButton {
    fc::Button* target = nullptr;
    fc::Widget* cover = nullptr;
};
OneButton oneButtonScreen(fc::World& world, bool onANotice, Cover kind = Cover::None, fc::Vec2 coverCentre = {},
                          fc::Vec2 coverSize = {}, float alpha = 1) {
    fc::GameObject& canvas = world.createObject("Canvas");
    canvas.addComponent<fc::Canvas>();
    fc::GameObject* parent = &canvas;
    if (onANotice) {
        parent = &world.createObject("WhatsNewPanel", &canvas);
        parent->transform().localPosition = fc::Vec3(640, 360, 0);
        parent->addComponent<fc::Image>().size = fc::Vec2(640, 400);
    }
    OneButton screen;
    fc::GameObject& button = world.createObject(onANotice ? "CloseWhatsNewButton" : "PartnerSelectionButton", parent);
    button.transform().localPosition = fc::Vec3(640, 240, 0);
    screen.target = &button.addComponent<fc::Button>();
    screen.target->size = fc::Vec2(220, 60);
    if (kind != Cover::None) {   // made later: drawn over the button
        fc::GameObject& over = world.createObject("Cover", &canvas);
        over.transform().localPosition = fc::Vec3(coverCentre.x, coverCentre.y, 0);
        if (kind == Cover::Button) {
            screen.cover = &over.addComponent<fc::Button>();
        } else {
            auto& picture = over.addComponent<fc::Image>();
            picture.color.a = alpha;
            picture.blocksTaps = kind == Cover::Panel;
            screen.cover = &picture;
        }
        screen.cover->size = coverSize;
    }
    world.begin();
    return screen;
}

}   // namespace

// A person taps a button only where a tap reaches it and where they can see it: where something
// drawn over the button takes taps or hides it, on the part that shows; while it is covered
// whole, not at all. The plain autoplayer aims at the middle, and its taps land on whatever lies
// over it there.
TEST_F(Autoplayer, PersonTapsOnlyWhereATapReachesTheButtonMeant) {
    struct Row {
        const char* name;
        Cover cover;
        fc::Vec2 coverCentre, coverSize;
        float alpha;
        bool reachable;
    } rows[] = {
        {"nothing over it", Cover::None, {}, {}, 1, true},
        {"a button over its middle and its left", Cover::Button, {585, 240}, {160, 80}, 1, true},
        {"a panel over its left end", Cover::Panel, {560, 240}, {70, 80}, 1, true},
        {"a button over all of it", Cover::Button, {640, 240}, {300, 100}, 1, false},
        {"a black cover over all of it that lets taps through", Cover::Picture, {640, 240}, {300, 100}, 1, false},
        {"an opaque picture over its middle", Cover::Picture, {640, 240}, {120, 80}, 1, true},
        {"speed lines over all of it", Cover::Picture, {640, 240}, {300, 100}, 0.15f, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        for (bool human : {true, false}) {
            world = std::make_unique<fc::World>();
            const OneButton screen =
                oneButtonScreen(*world, false, row.cover, row.coverCentre, row.coverSize, row.alpha);
            frames(1);
            frontend::Autoplayer player(7);
            player.playScreens(true);
            player.playLikeAPerson(human);
            int taps = 0, reached = 0;
            for (int f = 0; f < 30 * 20; ++f) {
                const auto e = player.decide(*world);
                if (e) {
                    ++taps;
                    reached += fc::widgetTakingTapAt(*world, e->position) == screen.target;
                }
                frames(1);
            }
            if (human) {
                EXPECT_EQ(reached, taps) << "every tap of a person's lands on the button";
                EXPECT_EQ(taps > 0, row.reachable);
            } else if (row.cover == Cover::Button) {
                EXPECT_LT(reached, taps) << "the plain autoplayer's taps land on what covers the button";
            }
        }
    }
}

// On the screens a person waits 0.6 to 1.2 s before each tap, and reads a notice for 1.5 s before
// the first; every wait comes from the player's seed.
TEST_F(Autoplayer, PersonWaitsBeforeEachTapAndReadsANoticeFirst) {
    constexpr float kFrame = 1.0f / 30;
    for (bool notice : {false, true}) {
        SCOPED_TRACE(notice ? "a notice's button" : "a screen's button");
        for (std::uint64_t seed = 1; seed <= 8; ++seed) {
            world = std::make_unique<fc::World>();
            oneButtonScreen(*world, notice);
            frontend::Autoplayer player(seed);
            player.playScreens(true);
            player.playLikeAPerson(true);
            std::vector<float> taps;
            for (int f = 1; f <= 30 * 12; ++f) {
                frames(1);
                if (player.decide(*world)) taps.push_back(static_cast<float>(f) * kFrame);
            }
            ASSERT_GE(taps.size(), 5u) << "seed " << seed;
            EXPECT_GE(taps[0], (notice ? 1.5f : 0.6f) - kFrame / 2) << "seed " << seed;
            EXPECT_LE(taps[0], (notice ? 1.5f + 1.2f : 1.2f) + kFrame * 1.5f) << "seed " << seed;
            for (std::size_t k = 1; k < taps.size(); ++k) {
                EXPECT_GE(taps[k] - taps[k - 1], 0.6f - kFrame / 2) << "seed " << seed << ", tap " << k;
                EXPECT_LE(taps[k] - taps[k - 1], 1.2f + kFrame * 1.5f) << "seed " << seed << ", tap " << k;
            }
        }
    }
}

// A person through the authored screens from start-up: every tap lands on a widget that takes it
// (none on one under another), and what they open to look at (the gallery, the news, the pause
// menu, the update notice) is closed again within half a minute.
TEST_F(Autoplayer, PersonClosesWhatTheyOpenAndTapsOnlyWhatATapReaches) {
    frontend::Autoplayer player(21);   // looks at the gallery and the news, pauses, and reads the update notice twice
    player.playScreens(true);
    player.playLikeAPerson(true);
    struct Opened {
        const char* name;
        int since = -1;   // frame it came up; -1: not up
        int times = 0;
    } panels[] = {{"ViewerCam"}, {"NewUpdateImageContainer"}, {"PauseMenu"}, {"NoticePanel"}};
    constexpr int kHalfAMinute = 30 * 30;
    int taps = 0;
    for (int f = 0; f < 30 * 60 * 12; ++f) {
        if (const auto e = player.decide(*world)) {
            if (e->kind == fc::InputKind::Tap) {
                ++taps;
                EXPECT_NE(fc::widgetTakingTapAt(*world, e->position), nullptr) << "frame " << f;
            }
            if (e->kind == fc::InputKind::BackKey) world->input().queueBackKey();
            else world->input().queueTap(e->position);
        }
        frames(1);
        for (Opened& p : panels) {
            const bool up = object(p.name).activeInHierarchy();
            if (up && p.since < 0) {
                p.since = f;
                ++p.times;
            }
            if (!up) p.since = -1;
            EXPECT_TRUE(p.since < 0 || f - p.since < kHalfAMinute) << p.name << " left open, frame " << f;
            if (p.since >= 0 && f - p.since >= kHalfAMinute) return;
        }
    }
    EXPECT_GT(taps, 100);
    EXPECT_GT(panels[0].times, 0) << "the gallery was looked at";
    EXPECT_GT(panels[1].times, 0) << "the news were read";
    EXPECT_GT(panels[2].times, 0) << "the game was paused";
    EXPECT_GT(panels[3].times, 0) << "the update notice was read";
    expectNoContentFaults();
}

// An offer that goes before a person could read it and reach its button is what no person should
// meet, and is told; one that stays is answered and tells nothing.
TEST_F(Autoplayer, PersonTellsOfAnOfferGoneBeforeTheyCouldAnswerIt) {
    struct Row {
        const char* name;
        float shownSeconds;
        bool told;
    } rows[] = {
        {"an offer gone after a second", 1.0f, true},
        {"an offer up for seven seconds", 7.0f, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        world = std::make_unique<fc::World>();
        fc::GameObject& canvas = world->createObject("Canvas");
        canvas.addComponent<fc::Canvas>();
        fc::GameObject& page = world->createObject("FusionPage", &canvas);
        page.transform().localPosition = fc::Vec3(640, 360, 0);
        page.addComponent<fc::Image>().size = fc::Vec2(600, 400);
        fc::GameObject& fuse = world->createObject("FuseButton", &page);
        fuse.transform().localPosition = fc::Vec3(540, 200, 0);
        auto& button = fuse.addComponent<fc::Button>();
        button.size = fc::Vec2(160, 60);
        button.onClick.push_back([&page] { page.setActive(false); });
        world->begin();
        frontend::Autoplayer player(3);
        player.playScreens(true);
        player.playLikeAPerson(true);
        std::vector<std::string> met;
        for (int f = 1; f <= 30 * 9; ++f) {
            if (static_cast<float>(f) / 30 > row.shownSeconds) page.setActive(false);
            if (const auto e = player.decide(*world)) world->input().queueTap(e->position);
            frames(1);
            for (auto& m : player.takeWhatAPersonMet()) met.push_back(m);
        }
        if (row.told) {
            ASSERT_EQ(met.size(), 1u);
            EXPECT_EQ(met[0].rfind("an offer gone 1.0 s after it came up", 0), 0u) << met[0];
        } else {
            EXPECT_TRUE(met.empty()) << met[0];
        }
    }
}
