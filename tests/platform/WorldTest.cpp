// The engine semantics the game's correctness rests on: lifecycle order, destruction at the end
// of the frame, safe references, class-wide resets, templates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestWorld.h"
#include "platform/ClassWide.h"
#include "platform/Random.h"
#include "platform/Render.h"
#include "platform/Templates.h"

namespace {

std::vector<std::string> gCalls;

class Recorder : public fc::Component {
public:
    std::string tag = "r";
    void created() override { gCalls.push_back(tag + ":created"); }
    void becameActive() override { gCalls.push_back(tag + ":active"); }
    void beforeFirstFrame() override { gCalls.push_back(tag + ":first"); }
    void fixedStep() override { fixed++; }
    void frameUpdate() override {
        updates++;
        gCalls.push_back(tag + ":update");
    }
    void afterFrameUpdate() override { gCalls.push_back(tag + ":after"); }
    void becameInactive() override { gCalls.push_back(tag + ":inactive"); }
    void destroyed() override { gCalls.push_back(tag + ":destroyed"); }
    int updates = 0;
    int fixed = 0;
};

// A requester and an owner that talk only through a class-wide request flag.
class FlagOwner : public fc::Component {
public:
    static inline fc::ClassWide<bool> request{false};
    static inline fc::ClassWide<int> counter{7};
    void frameUpdate() override {
        if (request) {
            request = false;
            actedOnFrame = static_cast<int>(world().frameCount());
        }
    }
    int actedOnFrame = -1;
};

class FlagRaiser : public fc::Component {
public:
    void frameUpdate() override {
        if (world().frameCount() == 3) {
            FlagOwner::request = true;
            raisedOnFrame = 3;
        }
    }
    int raisedOnFrame = -1;
};

class World : public WorldTest {};

}   // namespace

TEST_F(World, LifecycleCallsComeInOrder) {
    gCalls.clear();
    auto& o = world->createObject("a");
    o.addComponent<Recorder>();
    world->begin();
    frames(1);
    o.setActive(false);
    frames(1);
    o.destroy();
    frames(1);
    const std::vector<std::string> expected{"r:created", "r:active",   "r:first",    "r:update",
                                            "r:after",   "r:inactive", "r:destroyed"};
    EXPECT_EQ(gCalls, expected);
}

TEST_F(World, ObjectBuiltInactiveIsCreatedWhenFirstShown) {
    gCalls.clear();
    auto& o = world->createObject("panel");
    o.setActive(false);
    auto& r = o.addComponent<Recorder>();
    world->begin();
    frames(2);
    EXPECT_TRUE(gCalls.empty());
    EXPECT_EQ(r.updates, 0);
    o.setActive(true);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"r:created", "r:active"}));
    frames(1);
    EXPECT_EQ(r.updates, 1);
}

TEST_F(World, InactiveParentSilencesChildren) {
    auto& parent = world->createObject("parent");
    auto& child = world->createObject("child", &parent);
    auto& r = child.addComponent<Recorder>();
    world->begin();
    frames(1);
    parent.setActive(false);
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());
    frames(3);
    EXPECT_EQ(r.updates, 1);
    parent.setActive(true);
    frames(1);
    EXPECT_EQ(r.updates, 2);
}

TEST_F(World, RequestIsActedOnInSameOrNextFrameInEitherOrder) {
    for (bool raiserFirst : {true, false}) {
        SCOPED_TRACE(raiserFirst ? "raiser first" : "owner first");
        world = std::make_unique<fc::World>();
        auto& o = world->createObject("o");
        FlagOwner* owner = nullptr;
        FlagRaiser* raiser = nullptr;
        if (raiserFirst) {
            raiser = &o.addComponent<FlagRaiser>();
            owner = &o.addComponent<FlagOwner>();
        } else {
            owner = &o.addComponent<FlagOwner>();
            raiser = &o.addComponent<FlagRaiser>();
        }
        frames(5);
        EXPECT_GE(owner->actedOnFrame, raiser->raisedOnFrame);
        EXPECT_LE(owner->actedOnFrame, raiser->raisedOnFrame + 1);
        EXPECT_FALSE(FlagOwner::request);
    }
}

TEST_F(World, DestructionWaitsForEndOfFrameAndTakesChildren) {
    auto& parent = world->createObject("parent");
    auto& child = world->createObject("child", &parent);
    auto& r = child.addComponent<Recorder>();
    fc::Ref<fc::GameObject> parentRef(parent), childRef(child);
    fc::Ref<Recorder> compRef(r);
    world->begin();
    frames(1);
    parent.destroy();
    EXPECT_TRUE(childRef);   // still there until the frame ends
    frames(1);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(compRef);
    EXPECT_EQ(world->find("child"), nullptr);
}

TEST_F(World, EmptyReferenceIsAContentFaultNotACrash) {
    fc::Ref<fc::GameObject> ref;
    {
        auto& o = world->createObject("gone");
        ref = fc::Ref<fc::GameObject>(o);
        world->begin();
        o.destroy();
        frames(1);
    }
    EXPECT_TRUE(ref.isEmpty());
    ref->setActive(true);   // goes to the stand-in
    EXPECT_EQ(world->log().contentFaultCount(), 1);
}

TEST_F(World, ClassWideFieldsReturnToStartValuesInNewWorld) {
    FlagOwner::counter = 42;
    FlagOwner::request = true;
    FlagOwner::counter += 1;
    EXPECT_EQ(FlagOwner::counter, 43);
    world = std::make_unique<fc::World>();
    EXPECT_EQ(FlagOwner::counter, 7);
    EXPECT_FALSE(FlagOwner::request);
}

TEST_F(World, ClassWideReferenceReadsEmptyAfterDestruction) {
    static fc::ClassWide<fc::Ref<Recorder>> shared;
    auto& o = world->createObject("o");
    shared = fc::Ref<Recorder>(o.addComponent<Recorder>());
    world->begin();
    EXPECT_TRUE(shared.get());
    o.destroy();
    frames(1);
    EXPECT_FALSE(shared.get());
}

TEST_F(World, TwoInstancesOfOneTemplateAreIndependent) {
    fc::Templates::add("test.pair", [](fc::World& w, fc::GameObject* parent) -> fc::GameObject& {
        auto& root = w.createObject("pair", parent);
        auto& hand = w.createObject("hand", &root);
        hand.transform().localPosition = {1, 0, 0};
        root.addComponent<Recorder>();
        return root;
    });
    world->begin();
    auto* a = world->instantiate("test.pair");
    auto* b = world->instantiate("test.pair");
    ASSERT_TRUE(a && b);
    a->findChild("hand")->transform().localPosition.x = 5;
    a->getComponent<Recorder>()->tag = "a";
    EXPECT_EQ(b->findChild("hand")->transform().localPosition.x, 1);
    EXPECT_EQ(b->getComponent<Recorder>()->tag, "r");
    EXPECT_NE(a->findChild("hand"), b->findChild("hand"));
    EXPECT_EQ(world->instantiate("test.none"), nullptr);
    EXPECT_EQ(world->log().contentFaultCount(), 1);
}

TEST_F(World, InstantiatedTreeComesToLifeWhole) {
    gCalls.clear();
    fc::Templates::add("test.tree", [](fc::World& w, fc::GameObject* parent) -> fc::GameObject& {
        auto& root = w.createObject("root", parent);
        root.addComponent<Recorder>().tag = "root";
        auto& kid = w.createObject("kid", &root);
        kid.addComponent<Recorder>().tag = "kid";
        return root;
    });
    auto& holder = world->createObject("holder");
    world->begin();
    frames(1);
    auto* t = world->instantiate("test.tree", &holder);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->parent(), &holder);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"root:created", "root:active", "kid:created", "kid:active"}));
}

TEST_F(World, FixedStepsFollowScaledTimeAndStopAtZero) {
    auto& o = world->createObject("o");
    auto& r = o.addComponent<Recorder>();
    world->begin();
    frames(1);   // first frame: not started before its fixed steps
    r.fixed = 0;
    world->frames(10, 0.1f);   // 1 s of game time = 50 steps of 0.02 s
    EXPECT_EQ(r.fixed, 50);
    world->setTimeScale(0.5f);
    r.fixed = 0;
    world->frames(10, 0.1f);
    EXPECT_EQ(r.fixed, 25);
    world->setTimeScale(0);
    r.fixed = 0;
    const double t = world->time();
    world->frames(10, 0.1f);
    EXPECT_EQ(r.fixed, 0);
    EXPECT_EQ(world->time(), t);
    EXPECT_EQ(r.updates, 31);   // frame updates go on while paused
}

TEST_F(World, ShuffledOrderIsSeededAndStillRunsEveryone) {
    auto run = [](std::uint64_t seed) {
        gCalls.clear();
        fc::WorldSettings s;
        s.shuffleSeed = seed;
        fc::World w(s);
        for (int i = 0; i < 6; ++i) w.createObject("o").addComponent<Recorder>().tag = std::to_string(i);
        w.begin();
        gCalls.clear();
        w.frames(3, 1.0f / 30);
        return gCalls;
    };
    auto a = run(5), b = run(5), c = run(6);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    EXPECT_EQ(a.size(), 6u + 3u * 6 * 2);   // first-frame calls, then update and after-frame
    world.reset();
}

TEST(MeshRenderer, HidingAModelHidesItsParts) {
    fc::World w;
    auto& body = w.createObject("body");
    auto& torso = body.addComponent<fc::MeshRenderer>();
    auto& arm = w.createObject("arm", &body);
    auto& armMesh = arm.addComponent<fc::MeshRenderer>();
    w.begin();
    EXPECT_TRUE(armMesh.isDrawn());
    torso.visible = false;
    EXPECT_FALSE(torso.isDrawn());
    EXPECT_FALSE(armMesh.isDrawn());
    torso.visible = true;
    arm.setActive(false);
    EXPECT_FALSE(armMesh.isDrawn());
    EXPECT_TRUE(torso.isDrawn());
}

TEST(RandomStream, SeededStreamsRepeatAndStayApartFromTheWorlds) {
    fc::RandomStream a(7), b(7);
    fc::WorldSettings settings;
    settings.randomSeed = 7;
    const int shared = fc::World(settings).random().range(0, 1000000);
    fc::World world(settings);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(a.range(0, 1000), b.range(0, 1000));
    EXPECT_EQ(world.random().range(0, 1000000), shared);   // the streams never touched it
    for (int i = 0; i < 200; ++i) {
        const int v = a.range(3, 6);
        EXPECT_GE(v, 3);
        EXPECT_LT(v, 6);
    }
    EXPECT_EQ(a.range(5, 5), 5);
}
