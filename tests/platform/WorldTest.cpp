// The engine semantics the game's correctness rests on: lifecycle order, destruction at the end
// of the frame, safe references, class-wide resets, templates.
#include <gtest/gtest.h>

#include <algorithm>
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

// What the engine refuses it says, as a content fault, and carries on with what it does instead.
TEST_F(World, RefusalsAreContentFaultsAndPlayCarriesOn) {
    auto& outer = world->createObject("outer");
    auto& inner = world->createObject("inner", &outer);
    world->begin();
    outer.setParent(&inner);   // a loop in the hierarchy
    EXPECT_EQ(outer.parent(), nullptr) << "it stays where it is";
    EXPECT_EQ(inner.parent(), &outer);
    EXPECT_TRUE(world->log().hasLine(
        "content fault: \"outer\" cannot go under \"inner\", which is inside it; it stays where it is"));

    world->setTimeScale(-0.5f);
    EXPECT_EQ(world->timeScale(), 0.0f) << "time stands still";
    EXPECT_TRUE(world->log().hasLine("content fault: a time scale of -0.5 was asked for; time stands still instead"));

    Recorder loose;   // never attached
    (void)loose.gameObject();
    EXPECT_TRUE(world->log().hasLine(
        "content fault: a component with no object was asked for it; the call went to a stand-in"));
    EXPECT_EQ(world->log().contentFaultCount(), 3);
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

// Components come and go in a shuffled world: a seed gives the same orders frame after frame, another
// seed other ones; newcomers are placed among the others (not only at the end) and move the others
// about, so a run sees many orders; every live component is updated once a frame all the same.
TEST_F(World, ShuffledWorldPlacesNewcomersBySeedAndUpdatesEveryoneOnce) {
    auto run = [](std::uint64_t seed) {
        fc::WorldSettings s;
        s.shuffleSeed = seed;
        fc::World w(s);
        std::vector<fc::GameObject*> live;
        int next = 0;
        auto make = [&] {
            fc::GameObject& o = w.createObject("o");
            o.addComponent<Recorder>().tag = std::to_string(next++);
            live.push_back(&o);
        };
        for (int i = 0; i < 30; ++i) make();
        w.begin();
        w.frame(1.0f / 30);
        std::vector<std::vector<int>> orders;
        for (int frame = 0; frame < 30; ++frame) {
            if (frame % 3 == 0) {
                live.front()->destroy();
                live.erase(live.begin());
            }
            make();
            make();
            w.frame(1.0f / 30);   // the newcomers' first frame
            gCalls.clear();
            w.frame(1.0f / 30);
            std::vector<int> order;
            for (const auto& c : gCalls)
                if (c.size() > 7 && c.compare(c.size() - 7, 7, ":update") == 0)
                    order.push_back(std::stoi(c.substr(0, c.size() - 7)));
            std::vector<int> sorted = order, expected;
            std::sort(sorted.begin(), sorted.end());
            for (fc::GameObject* o : live) expected.push_back(std::stoi(o->getComponent<Recorder>()->tag));
            EXPECT_EQ(sorted, expected) << "frame " << frame;
            orders.push_back(order);
        }
        return orders;
    };
    const auto a = run(5), b = run(5), c = run(6);
    EXPECT_EQ(a, b);
    EXPECT_NE(a.front(), c.front());
    int newcomersAhead = 0, reordered = 0;
    for (std::size_t f = 0; f < a.size(); ++f) {
        const std::vector<int>& order = a[f];
        // a newcomer of this frame (the two highest numbers) ahead of an older component
        const int newest = *std::max_element(order.begin(), order.end());
        const auto first = std::find_if(order.begin(), order.end(), [newest](int t) { return t >= newest - 1; });
        newcomersAhead += first - order.begin() < static_cast<std::ptrdiff_t>(order.size()) - 2;
        if (f == 0) continue;
        // two older ones that swapped places since the last frame
        std::vector<int> before, now;
        for (int t : a[f - 1])
            if (std::find(order.begin(), order.end(), t) != order.end()) before.push_back(t);
        for (int t : order)
            if (std::find(before.begin(), before.end(), t) != before.end()) now.push_back(t);
        reordered += before != now;
    }
    EXPECT_GT(newcomersAhead, 20);
    EXPECT_GT(reordered, 20);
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

namespace {

// Each frame, each one switches another object on or off with a seeded draw, and logs what it did.
struct WalkLog {
    struct Entry {
        bool update;   // a frame update; else a switch
        int who;       // the one updated, or the one switched
        bool on;       // a switch: the new state
    };
    std::vector<Entry> entries;
};

class Switcher : public fc::Component {
public:
    int index = 0;
    std::vector<fc::GameObject*>* all = nullptr;
    WalkLog* log = nullptr;
    std::uint64_t state = 0;
    // every hook present: every stage walks each of them
    void fixedStep() override {}
    void afterFrameUpdate() override {}
    void frameUpdate() override {
        log->entries.push_back({true, index, true});
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        if (world().frameCount() < 2 || (state >> 60) > 9) return;
        const auto target = static_cast<int>((state >> 32) % all->size());
        if (target == index) return;
        fc::GameObject* o = (*all)[static_cast<std::size_t>(target)];
        o->setActive(!o->activeSelf());
        log->entries.push_back({false, target, o->activeSelf()});
    }
};

}   // namespace

// A call that switches others on or off in the middle of a stage: the walk goes on as if it looked
// at each component in turn, so one switched on further along the order gets its update in the same
// stage, and one switched off before the walk reached it gets none.
TEST_F(World, ComponentsSwitchedDuringAStageAreCalledOnlyIfTheWalkHasNotPassedThem) {
    for (const bool shuffled : {false, true}) {
        SCOPED_TRACE(shuffled ? "shuffled" : "creation order");
        fc::WorldSettings s;
        if (shuffled) s.shuffleSeed = 9;
        fc::World w(s);
        constexpr int kCount = 40;
        std::vector<fc::GameObject*> all;
        std::vector<Switcher*> switchers;
        WalkLog log;
        for (int i = 0; i < kCount; ++i) {
            fc::GameObject& o = w.createObject("s" + std::to_string(i));
            Switcher& sw = o.addComponent<Switcher>();
            sw.index = i;
            sw.all = &all;
            sw.log = &log;
            sw.state = static_cast<std::uint64_t>(i) * 977 + 5;
            all.push_back(&o);
            switchers.push_back(&sw);
        }
        w.begin();
        w.frame(1.0f / 30);   // everyone starts and is updated once: that is the stage's order
        std::vector<int> order;
        for (const auto& e : log.entries) order.push_back(e.who);
        ASSERT_EQ(order.size(), static_cast<std::size_t>(kCount));
        std::vector<bool> active(kCount, true);
        int switches = 0;
        for (int frame = 0; frame < 60; ++frame) {
            log.entries.clear();
            w.frame(1.0f / 30);
            std::size_t cursor = 0;   // where the walk is in `order`
            for (const auto& e : log.entries) {
                if (!e.update) {
                    active[static_cast<std::size_t>(e.who)] = e.on;
                    switches++;
                    continue;
                }
                // every one the walk passed on its way here was off when it got there
                while (cursor < order.size() && order[cursor] != e.who) {
                    EXPECT_FALSE(active[static_cast<std::size_t>(order[cursor])]) << "skipped " << order[cursor];
                    cursor++;
                }
                ASSERT_LT(cursor, order.size()) << e.who << " updated out of order";
                EXPECT_TRUE(active[static_cast<std::size_t>(e.who)]);
                cursor++;
            }
            for (; cursor < order.size(); ++cursor) EXPECT_FALSE(active[static_cast<std::size_t>(order[cursor])]);
        }
        EXPECT_GT(switches, 100);
    }
    world.reset();
}

// Objects made and destroyed frame after frame (most of them gone again at once): the others keep
// being updated once a frame in creation order, and each newcomer from the frame after it was made.
TEST_F(World, ChurnKeepsCreationOrderAndUpdatesEachLiveComponentOnce) {
    std::vector<fc::GameObject*> live;
    int next = 0;
    auto make = [&] {
        fc::GameObject& o = world->createObject("o");
        o.addComponent<Recorder>().tag = std::to_string(next++);
        live.push_back(&o);
    };
    for (int i = 0; i < 300; ++i) make();
    world->begin();
    world->frame(1.0f / 30);
    for (int frame = 0; frame < 40; ++frame) {
        // destroy every other one of the oldest 20, and make 7
        for (int k = 0; k < 10 && k < static_cast<int>(live.size()); ++k) {
            live[static_cast<std::size_t>(k)]->destroy();
            live.erase(live.begin() + k);
        }
        for (int k = 0; k < 7; ++k) make();
        world->frame(1.0f / 30);   // the destruction lands at its end; the newcomers start in the next
        gCalls.clear();
        world->frame(1.0f / 30);
        std::vector<std::string> updates, expected;
        for (const auto& c : gCalls)
            if (c.size() > 7 && c.compare(c.size() - 7, 7, ":update") == 0)
                updates.push_back(c.substr(0, c.size() - 7));
        for (fc::GameObject* o : live) expected.push_back(o->getComponent<Recorder>()->tag);
        ASSERT_EQ(updates, expected) << "frame " << frame;
    }
}

// Objects destroyed a few at a time and in bulk (their places in the world's list are left empty
// and closed up later) while references to them are still held and newcomers take their slots:
// every reference to a destroyed object or component reads empty and never reaches a newcomer, and
// the roots, the count and the search by name follow the live objects in creation order.
TEST_F(World, DestroyedObjectsLeaveNoReachableTraceAndTheRestKeepCreationOrder) {
    struct Made {
        fc::GameObject* object;
        fc::Ref<fc::GameObject> ref, child;
        fc::Ref<Recorder> component;
    };
    std::vector<Made> live, gone;
    int next = 0;
    auto make = [&] {
        // every name twice, so that a search by name has to find the older one
        fc::GameObject& o = world->createObject("o" + std::to_string(next++ / 2));
        fc::GameObject& child = world->createObject("child", &o);
        live.push_back({&o, fc::Ref<fc::GameObject>(o), fc::Ref<fc::GameObject>(child),
                        fc::Ref<Recorder>(child.addComponent<Recorder>())});
    };
    for (int i = 0; i < 400; ++i) make();
    world->begin();
    frames(1);
    // a few each frame, then most of them at once (their places are closed up), then a few again
    for (const int count : {3, 5, 2, 300, 1, 4, 60, 2}) {
        for (int k = 0; k < count; ++k) {
            const std::size_t at = static_cast<std::size_t>(k * 7 + count) % live.size();
            live[at].object->destroy();
            gone.push_back(live[at]);
            live.erase(live.begin() + static_cast<std::ptrdiff_t>(at));
        }
        frames(1);
        for (int k = 0; k < count / 2 + 1; ++k) make();   // newcomers in the freed slots
        frames(1);
        SCOPED_TRACE("after destroying " + std::to_string(count));
        for (const Made& m : gone) {
            EXPECT_EQ(m.ref.get(), nullptr);
            EXPECT_EQ(m.child.get(), nullptr);
            EXPECT_EQ(m.component.get(), nullptr);
        }
        std::vector<fc::GameObject*> expected;
        for (const Made& m : live) {
            ASSERT_EQ(m.ref.get(), m.object);
            ASSERT_NE(m.component.get(), nullptr);
            EXPECT_EQ(&m.component->gameObject(), m.child.get());
            expected.push_back(m.object);
        }
        EXPECT_EQ(world->roots(), expected);
        EXPECT_EQ(world->objectCount(), 2 * live.size());
        for (const Made& m : live) {
            const auto first = std::find_if(live.begin(), live.end(),
                                            [&m](const Made& o) { return o.object->name == m.object->name; });
            ASSERT_EQ(world->find(m.object->name), first->object) << m.object->name;
        }
    }
}
