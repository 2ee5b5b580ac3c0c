// The pictures a character carries publish themselves by the role it plays; the re-spin texts
// follow the count.
#include <gtest/gtest.h>

#include "battle/MiniWorld.h"
#include "battle/PlayerScript.h"
#include "collection/CardPushScript.h"
#include "collection/IconPushScript.h"
#include "collection/SpinAgainNumberShowText.h"
#include "collection/TMProSpinAgain.h"
#include "platform/Ui.h"
#include "selection/CharSpaceScript.h"

using minitest::MiniWorld;

namespace {

// A character with its role set by hand and one picture of the given kind under it.
template <typename Push>
PlayerScript& character(MiniWorld& mw, int role, const char* picture) {
    fc::GameObject& root = mw.world->createObject("Character");
    auto& fighter = root.addComponent<PlayerScript>();
    // The role sits on the root and the picture on its child, so the push component has to find
    // its role further up. It is set before begin(), so the first frame already sees it.
    fighter.statusIs = role;
    fc::GameObject& pic = mw.world->createObject("Picture", &root);
    pic.addComponent<fc::Image>().picture = picture;
    pic.addComponent<Push>();
    return fighter;
}

// Gives the shared icon that a role fills, or null for a role without one. The loops below ask
// only for 1 to 4, so they can use the result unchecked.
const fc::ClassWide<std::string>* iconOfRole(int role) {
    switch (role) {
    case 1: return &CharSpaceScript::char1Icon;
    case 2: return &CharSpaceScript::char2Icon;
    case 3: return &CharSpaceScript::char3Icon;
    case 4: return &CharSpaceScript::char4Icon;
    default: return nullptr;
    }
}

}   // namespace

TEST(IconPushScript, PushesItsPictureForItsRoleAndTheDummyAsTheHeroASecondLater) {
    struct Row {
        const char* name;
        int role;
        int atOnce;   // icon role filled in the first frame; 0: none
        int later;    // filled after a second
    } rows[] = {{"hero", 1, 1, 1},          {"partner", 2, 2, 2},    {"enemy", 3, 3, 3},
                {"waiting enemy", 4, 4, 4}, {"main dummy", 5, 0, 1}, {"partner dummy", 6, 0, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The icons are class-wide, so a row can expect empty ones only because a new MiniWorld
        // starts without the previous row's picture.
        MiniWorld mw;
        character<IconPushScript>(mw, row.role, "portrait:Ember Jack");
        mw.world->begin();
        mw.frames(1);
        // Checking all four icons also catches a push to the wrong one. For the main dummy atOnce
        // is 0, which matches no r, so all four must still be empty.
        for (int r = 1; r <= 4; ++r)
            EXPECT_EQ(iconOfRole(r)->get(), r == row.atOnce ? "portrait:Ember Jack" : "") << "role " << r;
        // 32 frames in all, just over a second, so the dummy's delayed push has happened.
        mw.frames(31);
        for (int r = 1; r <= 4; ++r)
            EXPECT_EQ(iconOfRole(r)->get(), r == row.later || r == row.atOnce ? "portrait:Ember Jack" : "")
                << "role " << r;
    }
}

TEST(IconPushScript, ANewRolePushesAgainAndAnUnchangedRoleDoesNot) {
    MiniWorld mw;
    PlayerScript& fighter = character<IconPushScript>(mw, 3, "portrait:Hell Cinder");
    mw.world->begin();
    mw.frames(40);
    EXPECT_EQ(CharSpaceScript::char3Icon.get(), "portrait:Hell Cinder");
    // A marker in place of the picture makes a repeated push visible. The 40 frames that follow
    // outlast the one-second delay, so a late push would show too.
    CharSpaceScript::char3Icon = "someone else";
    mw.frames(40);
    EXPECT_EQ(CharSpaceScript::char3Icon.get(), "someone else") << "the same role is pushed only on a change";
    fighter.statusIs = 4;   // a new role is pushed at once
    mw.frames(1);
    EXPECT_EQ(CharSpaceScript::char4Icon.get(), "portrait:Hell Cinder");
}

TEST(CardPushScript, PublishesTheCardOnlyWhileItsCharacterIsTheMainHerosDummy) {
    // Role 5 is the main hero's dummy. The hero itself, role 1, leaves the card empty, although
    // both roles fill the same icon.
    for (int role : {0, 1, 2, 3, 4, 5, 6}) {
        SCOPED_TRACE(role);
        MiniWorld mw;
        character<CardPushScript>(mw, role, "card:Gunner Dart");
        mw.world->begin();
        mw.frames(2);
        EXPECT_EQ(CharSpaceScript::char1Card.get(), role == 5 ? "card:Gunner Dart" : "");
    }
}

TEST(SpinAgainNumberShowText, ShowsTheCountAndTheButtonsThatDependOnIt) {
    struct Row {
        const char* name;
        int spins, video;
        // All three objects start active, so true can also mean untouched, as in the row with
        // negative values.
        bool reSpin, second, ads;   // what shows afterwards, from all shown
    } rows[] = {{"spins left, video ready", 3, 1, true, false, true},
                {"no spins, no video", 0, 0, false, true, false},
                {"negative values change nothing", -1, -1, true, true, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MiniWorld mw;
        fc::GameObject& canvas = mw.world->createObject("Canvas");
        canvas.addComponent<fc::Canvas>();
        fc::GameObject& text = mw.world->createObject("SpinText", &canvas);
        auto& label = text.addComponent<fc::TextLabel>();
        auto& show = text.addComponent<SpinAgainNumberShowText>();
        // The three objects are siblings of the text, so hiding one leaves the label and its
        // script running.
        show.playAdsButton = &mw.world->createObject("PlayAds", &canvas);
        show.reSpinButton = &mw.world->createObject("ReSpin", &canvas);
        show.secondText = &mw.world->createObject("Second", &canvas);
        // Both values are set before the only frame that runs, so the script has to act on them in
        // that frame.
        CharSpaceScript::restartSpin = row.spins;
        CharSpaceScript::rewardedAdStatus = row.video;
        mw.world->begin();
        mw.frames(1);
        // The label is written even for a negative count: it reads -1 while the buttons stay as
        // they were.
        EXPECT_EQ(label.text, std::to_string(row.spins));
        EXPECT_EQ(show.reSpinButton->activeSelf(), row.reSpin);
        EXPECT_EQ(show.secondText->activeSelf(), row.second);
        EXPECT_EQ(show.playAdsButton->activeSelf(), row.ads);
    }
}

TEST(TMProSpinAgain, ShowsTheReSpinsLeft) {
    MiniWorld mw;
    auto& text = mw.world->createObject("Spins").addComponent<fc::TextBlock>();
    text.gameObject().addComponent<TMProSpinAgain>();
    mw.world->begin();
    mw.frames(1);
    // Nothing here sets the count, so 3 is what a new MiniWorld starts with. The later change to 8
    // shows that the text follows the count after its first frame.
    EXPECT_EQ(text.text, "3");
    CharSpaceScript::restartSpin = 8;
    mw.frames(1);
    EXPECT_EQ(text.text, "8");
}
