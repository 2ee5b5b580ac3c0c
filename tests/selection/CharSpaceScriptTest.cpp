// The pick scan: picks into templates, the fallback partner, fused picks kept, the test switch,
// FireJack's unlock request and the frame rate.
#include <gtest/gtest.h>

#include <string>

#include "TestWorld.h"
#include "app/OpenedCharScript.h"
#include "app/SaveManager.h"
#include "platform/GameObject.h"
#include "platform/Templates.h"
#include "selection/CharSpaceScript.h"

namespace selection_test {

// Plain recipes standing in for character templates, one per pick 0..14, plus the test one.
fc::TemplateRef fakeTemplate(int pick) {
    // The name is the registry key, so repeated calls for one pick add the template once and then
    // return the registered one. That lets the tests compare template references for equality.
    const std::string name = "scan test template " + std::to_string(pick);
    if (!fc::Templates::find(name))
        fc::Templates::add(name, [name](fc::World& w, fc::GameObject* parent) -> fc::GameObject& {
            // The name is captured by value because the recipe runs after fakeTemplate has
            // returned.
            return w.createObject(name, parent);
        });
    return fc::Templates::find(name);
}

// The fixture shares its name with the component under test, so inside this namespace the
// component must be written with a leading ::, or the fixture is meant instead.
class CharSpaceScript : public WorldTest {
protected:
    // The base SetUp has to run first because it provides the world, and the templates are
    // assigned before begin() so that the component never runs without them.
    void SetUp() override {
        WorldTest::SetUp();
        holder = &world->createObject("CharSpace");
        space = &holder->addComponent<::CharSpaceScript>();
        // Listed in pick order, so the array index is the pick number.
        fc::TemplateRef* byPick[] = {&space->Char0,  &space->Char1,  &space->Char2,  &space->Char3,  &space->Char4,
                                     &space->Char5,  &space->Char6,  &space->Char7,  &space->Char8,  &space->Char9,
                                     &space->Char10, &space->Char11, &space->Char12, &space->Char13, &space->Char14};
        for (int pick = 0; pick < 15; ++pick) *byPick[pick] = fakeTemplate(pick);
        // 99 lies outside the picks 0 to 14, so the test template cannot be mistaken for one of
        // theirs.
        space->godModeChar = fakeTemplate(99);
        world->begin();
    }
    // Puts both picks in place before raising the request, then runs the one frame in which the
    // component must act on it.
    void scan(int mainPick, int partnerPick) {
        ::CharSpaceScript::charPickNumber = mainPick;
        ::CharSpaceScript::partnerPickNumber = partnerPick;
        ::CharSpaceScript::updateChar = true;
        frames(1);
    }
    fc::GameObject* holder = nullptr;
    ::CharSpaceScript* space = nullptr;
};

// These fields belong to the class and not to one component, so the expectations hold only if
// values written by other tests are reset before this one. No frame has run yet.
TEST_F(CharSpaceScript, StartsWithTheInitialSelectionState) {
    EXPECT_EQ(::CharSpaceScript::charPickNumber, 1);
    EXPECT_EQ(::CharSpaceScript::partnerPickNumber, 1);
    EXPECT_EQ(::CharSpaceScript::fusionCharNumber, 0);
    EXPECT_EQ(::CharSpaceScript::EnemyTotalNumber, 1);
    EXPECT_EQ(::CharSpaceScript::StageBonus, 0);
    EXPECT_EQ(::CharSpaceScript::mainChar.get(), nullptr);
    EXPECT_FALSE(::CharSpaceScript::updateChar);
    EXPECT_FALSE(::CharSpaceScript::continuedGame);
    EXPECT_TRUE(::CharSpaceScript::canBeUpgraded);
    EXPECT_EQ(::CharSpaceScript::restartSpin, 3);
    EXPECT_EQ(::CharSpaceScript::commercialWatched, 0);
    EXPECT_EQ(::CharSpaceScript::rewardedAdStatus, 0);
    EXPECT_TRUE(::CharSpaceScript::playFirst);
    EXPECT_EQ(::CharSpaceScript::mergeBonusAttack + ::CharSpaceScript::bonusSpeed + ::CharSpaceScript::bonusHealth +
                  ::CharSpaceScript::bonusSpecial,
              0.0f);
}

TEST_F(CharSpaceScript, MainPicksOneToSevenAndTenToFourteenGetTheirTemplates) {
    for (int pick : {1, 2, 3, 4, 5, 6, 7, 10, 11, 12, 13, 14}) {
        SCOPED_TRACE(pick);
        scan(pick, 1);
        EXPECT_EQ(::CharSpaceScript::mainChar.get(), fakeTemplate(pick));
        EXPECT_FALSE(::CharSpaceScript::updateChar) << "the scan clears its request";
    }
}

TEST_F(CharSpaceScript, FusedPicksFifteenToThirtyFourKeepTheFusedTemplate) {
    // Template 17 is assigned to none of the component's fields, so finding it after the scan
    // proves that it was kept and not looked up.
    const fc::TemplateRef fused = fakeTemplate(17);
    for (int pick = 15; pick <= 34; ++pick) {
        SCOPED_TRACE(pick);
        ::CharSpaceScript::mainChar = fused;
        scan(pick, 4);
        EXPECT_EQ(::CharSpaceScript::mainChar.get(), fused);
        EXPECT_EQ(::CharSpaceScript::partnerChar.get(), fakeTemplate(4)) << "only the partner changes";
    }
}

TEST_F(CharSpaceScript, PartnerPicksResolveWithTheFallbackAtZeroOrBelow) {
    struct Row {
        int pick;
        int expected;   // template pick; -1: unchanged
    };
    const Row rows[] = {{0, 0}, {-3, 0}, {1, 1}, {7, 7}, {8, 8}, {9, 9}, {10, -1}, {34, -1}};
    for (const Row& row : rows) {
        // No row expects template 5, so it marks "unchanged": pick 10 has expected -1 and must
        // still show template 5, while pick -3 must replace it with template 0.
        SCOPED_TRACE(row.pick);
        ::CharSpaceScript::partnerChar = fakeTemplate(5);
        scan(2, row.pick);
        EXPECT_EQ(::CharSpaceScript::partnerChar.get(), fakeTemplate(row.expected < 0 ? 5 : row.expected));
    }
}

TEST_F(CharSpaceScript, TheTestSwitchAlwaysGivesTheTestTemplateAndUnlocksNothing) {
    space->charTest = true;
    // One pick from each kind: an ordinary one, the one that would otherwise request an unlock,
    // and a fused one that would otherwise keep its template.
    for (int pick : {1, 10, 20}) {
        SCOPED_TRACE(pick);
        scan(pick, 1);
        EXPECT_EQ(::CharSpaceScript::mainChar.get(), fakeTemplate(99));
    }
    EXPECT_FALSE(SaveManager::executeSave);
    EXPECT_FALSE(OpenedCharScript::OpenChar1);
    EXPECT_FALSE(world->log().hasLine("SavingCommited10"));
}

TEST_F(CharSpaceScript, FireJackAsMainHeroRequestsItsUnlockOnEveryScan) {
    scan(10, 1);
    EXPECT_EQ(SaveManager::charToOpen, 1);
    EXPECT_TRUE(OpenedCharScript::OpenChar1);
    EXPECT_TRUE(SaveManager::executeSave);
    EXPECT_TRUE(world->log().hasLine("SavingCommited10"));

    // The flag and the log are cleared by hand so that the next checks can only be met by the
    // second scan. OpenChar1 stays true, which is the case being tested.
    SaveManager::executeSave = false;
    world->log().clearLines();
    scan(10, 2);
    EXPECT_TRUE(SaveManager::executeSave) << "asked again, even though the entry is open";
    EXPECT_TRUE(world->log().hasLine("SavingCommited10"));

    SaveManager::executeSave = false;
    scan(11, 2);
    EXPECT_FALSE(SaveManager::executeSave) << "only FireJack is unlocked by the scan";
}

// The request is a flag and not a counter, so raising it twice before a frame leaves one scan to
// do. Pick 10 is used because each of its scans logs a line, which makes scans countable.
TEST_F(CharSpaceScript, ARequestRaisedTwiceScansOnce) {
    ::CharSpaceScript::charPickNumber = 10;
    ::CharSpaceScript::updateChar = true;
    ::CharSpaceScript::updateChar = true;
    frames(1);
    EXPECT_EQ(std::count(world->log().lines().begin(), world->log().lines().end(), "SavingCommited10"), 1);
    // Two further frames must add no line, which shows that the request was cleared by the scan.
    frames(2);
    EXPECT_EQ(std::count(world->log().lines().begin(), world->log().lines().end(), "SavingCommited10"), 1);
}

TEST_F(CharSpaceScript, SetsTheFrameRateBackToThirtyOnEveryActivation) {
    EXPECT_EQ(world->targetFrameRate(), 30);
    // 60 stands for a rate set elsewhere: it must outlast the deactivation, and only switching the
    // object on again may bring back 30.
    world->setTargetFrameRate(60);
    holder->setActive(false);
    frames(1);
    EXPECT_EQ(world->targetFrameRate(), 60);
    holder->setActive(true);
    frames(1);
    EXPECT_EQ(world->targetFrameRate(), 30);
}

}   // namespace selection_test
