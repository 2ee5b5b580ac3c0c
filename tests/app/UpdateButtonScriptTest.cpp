// The update notice the main-hero screen's "!" opens, through the authored scene: it covers the
// screen until a person closes it, every way a person tries, and leaves the screen beneath usable.
#include <gtest/gtest.h>

#include <functional>

#include "SceneTest.h"
#include "app/PauseScript.h"
#include "battle/PlayerTurnScript.h"

namespace updatenotice {

class UpdateButtonScript : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        ::PlayerTurnScript::playState = PlayState::kNoBattle;   // the selection screens, no battle
        ASSERT_TRUE(runUntil([&] { return shown("MainStopButton"); }, 200)) << "the main-hero screen came up";
        closeLaunchNotice();
    }
    [[nodiscard]] bool shown(std::string_view name) {
        fc::GameObject* o = world->find(name);
        return o && o->activeInHierarchy();
    }
    [[nodiscard]] bool paused() { return shown("PauseMenu"); }
    // PICK 1-5 opens the hero panel and its CLOSE closes it again: the screen beneath is usable.
    void expectHeroPanelWorks() {
        tapAndStep("HeroPanelButton");
        EXPECT_TRUE(shown("HeroSelectionPanel")) << "PICK 1-5 opens the hero panel";
        tapAndStep("HeroPanelClose");
        EXPECT_FALSE(shown("HeroSelectionPanel"));
    }
};

// Each way a person closes it: its close button, a tap on the notice, the "!" again, the back key.
// None of them pauses the game or touches the screen beneath.
TEST_F(UpdateButtonScript, TheNoticeClosesByItsCloseButtonATapOnItTheButtonAgainOrTheBackKey) {
    struct Row {
        const char* name;
        std::function<void()> close;
    } rows[] = {
        {"its close button", [&] { tapAndStep("NoticeCloseButton"); }},
        {"a tap on its text", [&] { tapAndStep("NoticeText"); }},
        {"the ! again", [&] { tapAndStep("NoticeButton"); }},
        {"the back key",
         [&] {
             world->input().queueBackKey();
             frames(1);
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        tapAndStep("NoticeButton");
        ASSERT_TRUE(shown("NoticePanel")) << "the ! opens the notice";
        tapAndStep("HeroPanelButton");   // a tap anywhere dismisses the notice, and acts on nothing beneath
        EXPECT_FALSE(shown("HeroSelectionPanel")) << "PICK 1-5 beneath the open notice took the tap";
        EXPECT_FALSE(shown("NoticePanel"));
        tapAndStep("NoticeButton");
        ASSERT_TRUE(shown("NoticePanel"));
        row.close();
        EXPECT_FALSE(shown("NoticePanel")) << "the notice stayed up";
        EXPECT_FALSE(paused()) << "closing the notice paused the game";
        frames(5);
        EXPECT_FALSE(shown("NoticePanel")) << "the notice came back by itself";
        expectHeroPanelWorks();
    }
    expectNoContentFaults();
}

// Closed once, it stays closed through the return to the menu (Main menu, PLAY AGAIN after a loss),
// and PICK 1-5 works there.
TEST_F(UpdateButtonScript, AClosedNoticeStaysClosedAfterTheReturnToTheMenu) {
    tapAndStep("NoticeButton");
    tapAndStep("NoticeCloseButton");
    ASSERT_FALSE(shown("NoticePanel"));
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "Main menu" : "PLAY AGAIN");
        ::PlayerTurnScript::Gamestarted = true;
        if (round == 0) {
            tapAndStep("PauseButton");
            ASSERT_TRUE(paused());
            tapAndStep("MenuButton");
        } else {
            fc::GameObject& again = object("playAgainButton");
            for (fc::GameObject* o = &again; o; o = o->parent()) o->setActive(true);
            frames(1);
            again.getComponent<fc::Button>()->click();
        }
        ::PlayerTurnScript::Gamestarted = false;
        frames(2);
        closeAdvert();   // the return shows an interstitial
        ASSERT_TRUE(runUntil([&] { return shown("MainStopButton"); }, 200)) << "back on the main-hero screen";
        frames(30);
        EXPECT_FALSE(shown("NoticePanel")) << "the notice came back with the menu";
        expectHeroPanelWorks();
    }
    expectNoContentFaults();
}

}   // namespace updatenotice
