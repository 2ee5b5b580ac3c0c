// The small components beside the selection screens: the dummy spawners, the battle partner's
// container keeper and the added-time sign.
#include <gtest/gtest.h>

#include "TestWorld.h"
#include "battle/CharStatusScript.h"
#include "battle/PlayerScript.h"
#include "content/Scene.h"
#include "platform/Templates.h"
#include "platform/World.h"
#include "selection/CharSpaceScript.h"
#include "selection/MainDummySpawner.h"
#include "selection/PartnerContainerScript.h"
#include "selection/PartnerDummySpawner.h"
#include "selection/PlusSignTransform.h"
#include "selection/PlusSpawner.h"
#include "selection/SelectionCamScript.h"
#include "staging/SpawnerB.h"

namespace selection_test {

namespace {
// A main hero's container with its dummy spawner, templates registered.
class DummyStage : public WorldTest {
protected:
    // Templates are registered before the find calls that look them up by name, and both
    // containers are complete before the world begins. Each test then starts with Char3 as main
    // hero and Char8 as partner, and raises its own spawn request.
    void SetUp() override {
        WorldTest::SetUp();
        content::registerTemplates();
        fc::GameObject& box = world->createObject("Container1");
        box.addComponent<CharStatusScript>().StatusNumber = 5;
        spawner = &world->createObject("Spawner", &box).addComponent<::MainDummySpawner>();
        fc::GameObject& box2 = world->createObject("Container2");
        box2.addComponent<CharStatusScript>().StatusNumber = 6;
        partnerSpawner = &world->createObject("Spawner2", &box2).addComponent<::PartnerDummySpawner>();
        world->begin();
        CharSpaceScript::mainChar = fc::Templates::find("Char3");
        CharSpaceScript::partnerChar = fc::Templates::find("Char8");
    }
    // A spawned dummy becomes a direct child of the spawner's object, so the child count tells
    // whether it has come. The fusion tests search the children by name instead.
    std::size_t dummies(const fc::Component* s) { return s->gameObject().children().size(); }
    ::MainDummySpawner* spawner = nullptr;
    ::PartnerDummySpawner* partnerSpawner = nullptr;
};
// These fixtures share their names with the components they test and hide them inside this
// namespace. That is why the components are written with a leading :: throughout; without it the
// name would mean the fixture.
class MainDummySpawner : public DummyStage {};
class PartnerDummySpawner : public DummyStage {};
}   // namespace

TEST_F(MainDummySpawner, MainDummyComesOneAndAHalfSecondsAfterItsRequest) {
    ::MainDummySpawner::spawningMainChar = true;
    // At 30 frames a second the 1.5 s delay is 45 frames. Frame 43 (1.43 s) must still be empty
    // and frame 46 (1.53 s) must have the dummy, which leaves a little room for rounding in the
    // summed frame times.
    frames(43);
    EXPECT_EQ(dummies(spawner), 0u);
    frames(3);
    ASSERT_EQ(dummies(spawner), 1u);
    EXPECT_EQ(spawner->gameObject().children()[0]->name, "Char3");
    EXPECT_TRUE(SelectionCamScript::mainCharSpawned);
}

TEST_F(MainDummySpawner, ClearedStageBeforeTheDummyComesSpawnsNothing) {
    ::MainDummySpawner::spawningMainChar = true;
    frames(20);
    // The clearing request comes at frame 20, about 0.67 s into the wait. The 40 frames after it
    // reach 2 s, well past the moment the dummy would have come, so an empty spawner means the
    // wait was cancelled and not just unfinished.
    SelectionCamScript::destroyDummy = true;
    frames(40);
    EXPECT_EQ(dummies(spawner), 0u);
    EXPECT_FALSE(SelectionCamScript::mainCharSpawned);
}

// After the merge: the burst 0.2 s later, the fused dummy 2 s after that, turned about 15.6
// degrees, and the partner draw asked to start again.
TEST_F(MainDummySpawner, FusedDummyFollowsTheBurstTurnedAwayFromTheAxis) {
    SelectionCamScript::FusionedChar = fc::Templates::find("GundartPlusChar");
    ::MainDummySpawner::SpawnFusionChar = true;
    // Eight frames are 0.27 s, just past the 0.2 s burst. By then the fusion is marked as
    // uninterrupted and the fused template has already replaced Char3 as the main hero, long
    // before its dummy stands on the stage.
    frames(8);
    EXPECT_TRUE(::MainDummySpawner::unInteruptedFusion);
    EXPECT_EQ(CharSpaceScript::mainChar.get(), SelectionCamScript::FusionedChar.get()) << "the fused template leads";
    // With the 8 frames before, this makes 70 frames or 2.33 s, just beyond the 2.2 s that the
    // burst delay and the dummy delay add up to.
    frames(62);
    fc::GameObject* fused = nullptr;
    for (auto* c : spawner->gameObject().children())
        if (c->name == "GundartPlusChar") fused = c;
    ASSERT_NE(fused, nullptr);
    const fc::Quat r = glm::normalize(fused->transform().rotation());
    // A unit quaternion holds the cosine of half the turn in w, hence the doubled acos. The
    // absolute value is needed because q and -q are the same rotation, and the cap at 1 keeps a
    // rounding error from making acos return NaN.
    const float degrees = glm::degrees(2.0f * std::acos(std::min(1.0f, std::abs(r.w))));
    EXPECT_NEAR(degrees, 15.6f, 0.2f);
    EXPECT_TRUE(SelectionCamScript::resetPartnerCharPick2);
}

TEST_F(MainDummySpawner, RestartOfThePickDuringTheBurstCancelsTheFusedDummy) {
    SelectionCamScript::FusionedChar = fc::Templates::find("GundartPlusChar");
    ::MainDummySpawner::SpawnFusionChar = true;
    // Frame 20 lies between the burst at 0.2 s and the fused dummy at 2.2 s, so the flag is
    // cleared while the second wait is running. The 70 frames that follow bring the total to 3 s,
    // enough for an uncancelled dummy to appear.
    frames(20);
    ::MainDummySpawner::unInteruptedFusion = false;   // the hub's restart of the pick clears it
    frames(70);
    for (auto* c : spawner->gameObject().children()) EXPECT_NE(c->name, "GundartPlusChar");
    EXPECT_FALSE(SelectionCamScript::resetPartnerCharPick2);
}

TEST_F(PartnerDummySpawner, PartnerDummyWaitsForTheMainHeroThenOneAndAHalfSeconds) {
    ::PartnerDummySpawner::spawningPartnerChar = true;
    // Two seconds pass with the request raised and nothing comes, so the 1.5 s are counted from
    // the main hero's placing and not from the request. The same 43 and 46 frame bounds then apply
    // from that moment.
    frames(60);
    EXPECT_EQ(dummies(partnerSpawner), 0u) << "the main hero has not arrived";
    SelectionCamScript::mainCharPlaced = true;
    frames(43);
    EXPECT_EQ(dummies(partnerSpawner), 0u);
    frames(3);
    ASSERT_EQ(dummies(partnerSpawner), 1u);
    EXPECT_EQ(partnerSpawner->gameObject().children()[0]->name, "Char8");
    EXPECT_TRUE(SelectionCamScript::partnerCharSpawned);
}

// The request that sent the last partner away (a re-spin, a fusion) is long over when the next
// partner comes: the new dummy stays.
TEST_F(PartnerDummySpawner, RequestThatSentTheLastPartnerAwayLeavesTheNextOneStanding) {
    SelectionCamScript::mainCharPlaced = true;
    SelectionCamScript::destroyJustPartnerDummy = true;
    ::PartnerDummySpawner::spawningPartnerChar = true;
    frames(90);   // the dummy knows its role 0.4 s after it came
    ASSERT_EQ(dummies(partnerSpawner), 1u);
    EXPECT_FALSE(partnerSpawner->gameObject().children()[0]->isDestroyPending());
    EXPECT_FALSE(SelectionCamScript::destroyJustPartnerDummy);
}

// A second partner in the battle container: both go, and one comes back 0.2 s later.
TEST(PartnerContainerScript, KeepsExactlyOnePartner) {
    fc::World world;
    content::registerTemplates();
    fc::GameObject& box = world.createObject("PartnerCharContainer");
    box.addComponent<CharStatusScript>().StatusNumber = 2;
    box.addComponent<SpawnerB>();
    box.addComponent<PartnerContainerScript>();
    world.begin();
    CharSpaceScript::partnerChar = fc::Templates::find("Char2");
    ::SpawnerB::spawningPartner = true;
    world.frames(20);
    ASSERT_EQ(box.children().size(), 1u);
    // A Ref tests false once its object is destroyed, so it can be checked after the partner has
    // left, where a plain pointer would dangle.
    fc::Ref<fc::GameObject> first(box.children()[0]);
    ::SpawnerB::spawningPartner = true;   // a second partner comes in beside the first
    world.frames(30);
    EXPECT_FALSE(first) << "the partner that was there leaves";
    EXPECT_EQ(box.children().size(), 1u);
    world.frames(60);
    // Three more seconds show that the partner brought back does not itself set off another round
    // of removing and spawning.
    EXPECT_EQ(box.children().size(), 1u) << "and it stays one";
    for (auto* c : box.children()) c->destroy();
    ::PlayerScript::destroyPartner = false;
    world.frames(1);
}

// The sign rises to its target at 120 pixels a second and removes itself on arrival.
TEST(PlusSignTransform, RisesToItsTargetAndGoes) {
    fc::World world;
    content::registerTemplates();
    fc::GameObject& spawnerObject = world.createObject("PlusSpawner");
    spawnerObject.transform().setPosition(fc::Vec3(700, 600, 0));
    spawnerObject.addComponent<PlusSpawner>().whatToSpawn = fc::Templates::find("PlusSign");
    world.begin();
    ::PlusSpawner::addTime = true;
    world.frames(1);
    ASSERT_EQ(spawnerObject.children().size(), 1u);
    EXPECT_FALSE(::PlusSpawner::addTime);
    fc::GameObject* text = spawnerObject.children()[0]->findChild("PlusSignText");
    ASSERT_NE(text, nullptr);
    world.frames(8);
    // Eight frames at 120 pixels a second are 32 pixels of climb, which from the spawner's height
    // of 600 gives about 632. The wide bounds check the speed without fixing the exact start.
    EXPECT_GT(text->transform().position().y, 620.0f);
    EXPECT_LT(text->transform().position().y, 660.0f);
    world.frames(12);
    EXPECT_EQ(spawnerObject.children().size(), 0u) << "gone about half a second later";
}

}   // namespace selection_test
