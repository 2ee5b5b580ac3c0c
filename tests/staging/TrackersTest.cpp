// Bone trackers publish the fighters' hips by role; the tracker folder's followers stand on them;
// the aim points are published; the partner tracker looks where the partner's bone says.
#include <gtest/gtest.h>

#include "TestWorld.h"
#include "battle/PlayerScript.h"
#include "staging/BoneTrackerScript.h"
#include "staging/FollowingScript.h"
#include "staging/PartnerTrackingScript.h"
#include "staging/PrefabSpaceScript.h"
#include "staging/TrackerFolder.h"

namespace staging_test {

class TrackerFolder : public WorldTest {};

TEST_F(TrackerFolder, EachTrackerStandsOnTheBoneOfItsRole) {
    fc::GameObject& folderObject = world->createObject("TrackerFolder");
    auto& folder = folderObject.addComponent<::TrackerFolder>();
    folder.TrackerA = &world->createObject("TrackerA", &folderObject);
    folder.TrackerB = &world->createObject("TrackerB", &folderObject);
    folder.TrackerC = &world->createObject("TrackerC", &folderObject);

    struct Row {
        int role;
        fc::Vec3 at;
    };
    // Roles 1, 2 and 3 belong to TrackerA, TrackerB and TrackerC; role 4 has no tracker. Each
    // position is different, so a bone published under the wrong role shows up as a wrong place.
    const Row rows[] = {{1, {-2, 1, 0}}, {2, {-3, 1, 1.5f}}, {3, {2, 1, 0}}, {4, {4, 1, 2}}};
    // Kept because the roles are handed out later, once the world has begun.
    PlayerScript* scripts[4] = {};
    for (int i = 0; i < 4; ++i) {
        fc::GameObject& fighter = world->createObject("fighter");
        scripts[i] = &fighter.addComponent<PlayerScript>();
        fc::GameObject& hips = world->createObject("Hips", &fighter);
        // The fighters stay at the origin, so this local position is also the world position the
        // trackers are compared with.
        hips.transform().localPosition = rows[i].at;
        hips.addComponent<BoneTrackerScript>();
    }
    world->begin();
    // The roles come after begin(), so the bone trackers must read them while running and not just
    // at creation.
    for (int i = 0; i < 4; ++i) scripts[i]->statusIs = rows[i].role;
    // Two steps have to happen, the bone publishing its place and the follower moving there. Two
    // frames leave room for both, whichever object is updated first.
    frames(2);
    EXPECT_EQ(folder.TrackerA->transform().position(), rows[0].at);
    EXPECT_EQ(folder.TrackerB->transform().position(), rows[1].at);
    EXPECT_EQ(folder.TrackerC->transform().position(), rows[2].at) << "the waiting enemy publishes nothing";
}

class PrefabSpaceScript : public WorldTest {};

TEST_F(PrefabSpaceScript, PublishesTheThreeAimPointsWhenCreated) {
    fc::GameObject& holder = world->createObject("AimPoints");
    auto& aims = holder.addComponent<::PrefabSpaceScript>();
    aims.EnemyDir = &world->createObject("EnemyDir", &holder);
    aims.playerDir = &world->createObject("PlayerDir", &holder);
    aims.partnerDir = &world->createObject("PartnerDir", &holder);
    // No frame is run after this, so the aim points must be published during begin() itself.
    world->begin();
    EXPECT_EQ(::PrefabSpaceScript::enemyPlace.get().get(), aims.EnemyDir.get());
    EXPECT_EQ(::PrefabSpaceScript::playerPlace.get().get(), aims.playerDir.get());
    EXPECT_EQ(::PrefabSpaceScript::partnerPlace.get().get(), aims.partnerDir.get());
}

class FollowingScript : public WorldTest {};

TEST_F(FollowingScript, StaysOnItsDestination) {
    fc::GameObject& target = world->createObject("target");
    fc::GameObject& follower = world->createObject("follower");
    follower.addComponent<::FollowingScript>().destination = &target;
    world->begin();
    // Moved after the world began, so a follower that copied the place once at the start would
    // fail.
    target.transform().localPosition = fc::Vec3(3, 1, -2);
    frames(1);
    EXPECT_EQ(follower.transform().position(), fc::Vec3(3, 1, -2));
}

class PartnerTrackingScript : public WorldTest {};

TEST_F(PartnerTrackingScript, LooksAtThePartnersPointOnlyWhileSwitchedOn) {
    fc::GameObject& container = world->createObject("PartnerCharContainer");
    fc::GameObject& viewObject = world->createObject("PartnerTracker");
    auto& view = viewObject.addComponent<::PartnerTrackingScript>();
    // The container is still empty. The view has to look for the partner in it while running,
    // since one is added only later.
    view.TargetContainer = &container;
    world->begin();
    frames(1);
    EXPECT_EQ(viewObject.transform().rotation(), fc::identityRotation()) << "off";

    view.turnOn = true;
    frames(1);   // nobody in the container yet: nothing to look at, and no fault
    EXPECT_EQ(world->log().contentFaultCount(), 0);

    fc::GameObject& partner = world->createObject("partner", &container);
    // The point is set by hand, straight ahead along z from the view, which stands at the origin.
    partner.addComponent<BoneTrackerScript>().thePos = fc::Vec3(0, 0, 5);
    // Turned away first: at 90 degrees about y the forward direction has z near 0, so the value of
    // 1 below can come only from the view turning to the partner's point.
    viewObject.transform().localRotation = fc::eulerDegrees(0, 90, 0);
    frames(1);
    EXPECT_NEAR(viewObject.transform().forward().z, 1.0f, 1e-4f);
}

}   // namespace staging_test
