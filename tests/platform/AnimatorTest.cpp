// Keyed moments fire once per pass in clip order, also several within one long frame, never at
// speed 0; play keeps a running state, playFromStart restarts it; transitions at a clip's end.
#include <gtest/gtest.h>

#include <cstring>

#include "TestWorld.h"
#include "platform/Animator.h"
#include "platform/Operations.h"

namespace {

std::vector<std::string> gFired;

class Receiver : public fc::Component {
public:
    void hitA() { gFired.push_back("A"); }
    void hitB() { gFired.push_back("B"); }
    void hitC() { gFired.push_back("C"); }
    void jump() {
        gFired.push_back("jump");
        getComponent<fc::Animator>()->playFromStart("idle");
    }
};

std::shared_ptr<fc::AnimatorController> makeController() {
    auto c = std::make_shared<fc::AnimatorController>();
    fc::Clip idle;
    idle.length = 1;
    idle.loop = true;
    idle.moments = {{0.5f, "hitC"}};
    fc::Clip punch;
    punch.length = 0.6f;
    punch.moments = {{0.1f, "hitA"}, {0.3f, "hitB"}};
    fc::Clip jumpy;
    jumpy.length = 1;
    jumpy.moments = {{0.1f, "jump"}, {0.2f, "hitA"}};
    fc::Clip bad;
    bad.length = 1;
    bad.moments = {{0.1f, "noSuchOperation"}};
    c->states = {{"idle", idle}, {"Punch", punch}, {"Jumpy", jumpy}, {"Bad", bad}};
    c->defaultState = "idle";
    c->parameters = {{"Attack", false}};
    c->transitions = {{"Punch", "idle", {}, true}, {"", "Punch", {{"Attack", true}}, false}};
    return c;
}

class Animator : public WorldTest {
protected:
    fc::Animator& make() {
        fc::addOperations<Receiver>({{"hitA", &Receiver::hitA},
                                     {"hitB", &Receiver::hitB},
                                     {"hitC", &Receiver::hitC},
                                     {"jump", &Receiver::jump}});
        gFired.clear();
        auto& o = world->createObject("fighter");
        auto& a = o.addComponent<fc::Animator>();
        a.controller = makeController();
        o.addComponent<Receiver>();
        world->begin();
        return a;
    }
};

}   // namespace

TEST_F(Animator, MomentsFireOnceInClipOrderEvenInOneLongFrame) {
    auto& a = make();
    a.play("Punch");
    world->frame(0.5f);
    EXPECT_EQ(gFired, (std::vector<std::string>{"A", "B"}));
    world->frame(0.05f);
    EXPECT_EQ(gFired.size(), 2u);
}

TEST_F(Animator, LoopingClipFiresEachPass) {
    auto& a = make();
    a.speed = 1;
    world->frame(3.2f);   // three passes of the idle loop in one frame
    EXPECT_EQ(gFired, (std::vector<std::string>{"C", "C", "C"}));
}

TEST_F(Animator, SpeedZeroFreezesMomentsAndScaleStacks) {
    auto& a = make();
    a.play("Punch");
    a.speed = 0;
    world->frames(30, 1.0f / 30);
    EXPECT_TRUE(gFired.empty());
    a.speed = 0.5f;
    world->setTimeScale(0.5f);
    world->frames(12, 1.0f / 30);   // 0.1 s of clip time
    EXPECT_EQ(gFired, (std::vector<std::string>{"A"}));
}

TEST_F(Animator, PlayKeepsRunningStateAndPlayFromStartRestarts) {
    auto& a = make();
    a.play("Punch");
    world->frame(0.2f);
    a.play("Punch");
    EXPECT_NEAR(a.stateTime(), 0.2f, 1e-5);
    a.playFromStart("Punch");
    EXPECT_EQ(a.stateTime(), 0);
    world->frame(0.2f);
    EXPECT_EQ(gFired, (std::vector<std::string>{"A", "A"}));
    a.playAt("Punch", 0.5f);
    EXPECT_NEAR(a.stateTime(), 0.3f, 1e-5);
}

TEST_F(Animator, ClipEndTransitionAndBoolParameter) {
    auto& a = make();
    a.play("Punch");
    world->frame(0.7f);
    EXPECT_EQ(a.currentState(), "idle");
    a.setBool("Attack", true);
    world->frame(0.01f);
    EXPECT_EQ(a.currentState(), "Punch");
}

TEST_F(Animator, MomentThatChangesStateEndsThePass) {
    auto& a = make();
    a.play("Jumpy");
    world->frame(0.5f);
    EXPECT_EQ(gFired, (std::vector<std::string>{"jump"}));
    EXPECT_EQ(a.currentState(), "idle");
}

TEST_F(Animator, UnknownOperationIsLoggedNotACrash) {
    auto& a = make();
    a.play("Bad");
    world->frame(0.2f);
    EXPECT_EQ(world->log().contentFaultCount(), 1);
    a.play("NoSuchState");
    EXPECT_EQ(world->log().contentFaultCount(), 2);
    EXPECT_EQ(a.currentState(), "Bad");
}

// Tracks write what sampling their keys gives at the clip's time, bit for bit, however they get
// there: a track whose keys hold one value (also -0, which sampling between keys turns into +0), a
// moving one whose angles come back to earlier values; and a track writes every frame even when its
// value has not changed, over whatever the game wrote meanwhile.
TEST_F(Animator, TracksWriteTheSampledValueEveryFrame) {
    auto sample = [](const std::vector<fc::Keyframe>& keys, float t, auto get) {
        if (t <= keys.front().time) return get(keys.front());
        for (std::size_t i = 1; i < keys.size(); ++i)
            if (t <= keys[i].time) {
                const float span = keys[i].time - keys[i - 1].time;
                const float f = span > 0 ? (t - keys[i - 1].time) / span : 1;
                return get(keys[i - 1]) + (get(keys[i]) - get(keys[i - 1])) * f;
            }
        return get(keys.back());
    };
    auto key = [](float time, fc::Vec3 position, fc::Vec3 rotation) {
        fc::Keyframe k;
        k.time = time;
        k.position = position;
        k.rotation = rotation;
        return k;
    };
    auto controller = std::make_shared<fc::AnimatorController>();
    fc::Clip swing;
    swing.length = 1;
    swing.loop = true;
    const fc::Vec3 still(10, 0, -20), minusZero(-0.0f, 5, 0);
    // clang-format off
    swing.tracks = {
        {"still", true, true, false, {key(0, still, still), key(0.5f, still, still), key(1, still, still)}},
        {"minusZero", true, true, false, {key(0, minusZero, minusZero), key(1, minusZero, minusZero)}},
        {"arm", true, true, false, {key(0, {0, 0, 0}, {0, 0, 0}), key(0.25f, {1, 2, 3}, {0, 45, 0}),
                                    key(0.5f, {0, 0, 0}, {0, 0, 0}), key(1, {0, 0, 0}, {0, 0, 0})}},
    };
    // clang-format on
    controller->states = {{"swing", swing}};
    controller->defaultState = "swing";
    auto& o = world->createObject("fighter");
    for (const auto& t : swing.tracks) world->createObject(t.child, &o);
    auto& animator = o.addComponent<fc::Animator>();
    animator.controller = controller;
    world->begin();
    for (int f = 0; f < 70; ++f) {
        SCOPED_TRACE(f);
        for (const fc::Track& t : swing.tracks) {
            SCOPED_TRACE(t.child);
            fc::Transform& tf = o.findChild(t.child)->transform();
            const float time = animator.stateTime();
            const fc::Vec3 p = sample(t.keys, time, [](const fc::Keyframe& k) { return k.position; });
            const fc::Vec3 e = sample(t.keys, time, [](const fc::Keyframe& k) { return k.rotation; });
            const fc::Quat q = fc::eulerDegrees(e.x, e.y, e.z);
            EXPECT_EQ(std::memcmp(&tf.localPosition, &p, sizeof p), 0);
            EXPECT_EQ(std::memcmp(&tf.localRotation, &q, sizeof q), 0);
            tf.localPosition = fc::Vec3(7, 7, 7);   // the game moves it; the track puts it back
            tf.localRotation = fc::eulerDegrees(1, 2, 3);
        }
        frames(1);
    }
}

// Each state looks only at the transitions that can leave it; those stay right when transitions
// are added after the state was entered, when the controller is swapped, and past 64 transitions.
TEST_F(Animator, TransitionsAddedLaterOrPastSixtyFourAreTaken) {
    fc::Animator& a = make();
    frames(2);
    auto more = std::make_shared<fc::AnimatorController>(*makeController());
    more->parameters.emplace_back("Go", false);
    more->parameters.emplace_back("Jump", false);
    more->transitions.push_back({"idle", "Punch", {{"Go", true}}, false});
    const auto first = a.controller;   // the playing state's name and clip stay readable
    a.controller = more;               // swapped while "idle" plays
    a.setBool("Go", true);
    frames(1);
    EXPECT_EQ(a.currentState(), "Punch");

    a.setBool("Go", false);
    runUntil([&] { return a.isInState("idle"); }, 60);
    more->transitions.push_back({"idle", "Jumpy", {{"Jump", true}}, false});   // added while "idle" plays
    for (int i = 0; i < 70; ++i) more->transitions.insert(more->transitions.begin(), {"Bad", "idle", {}, true});
    a.setBool("Jump", true);
    frames(1);
    EXPECT_EQ(a.currentState(), "Jumpy");
    EXPECT_EQ(world->log().contentFaultCount(), 0);
}
