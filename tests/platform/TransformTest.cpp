// World positions and rotations are remembered between reads; whatever changed in between, a read
// gives the very bits that walking the parents gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "platform/GameObject.h"

namespace {

using fc::GameObject;
using fc::Quat;
using fc::Vec3;

// The walks through the parents, written out as the world values are defined.
Vec3 walkedPosition(const GameObject& o) {
    Vec3 p = o.transform().localPosition;
    for (const GameObject* q = o.parent(); q; q = q->parent()) {
        const fc::Transform& t = q->transform();
        // Scale first, then turn, then shift: (1, 0, 0) under a parent with scale 2, a turn of 90
        // degrees about y and position (0, 1, 0) becomes (2, 0, 0), then about (0, 0, -2), then
        // (0, 1, -2). The grouping matters as well, since another order of the same operations can
        // round differently and the comparison is by bits.
        p = glm::normalize(t.localRotation) * (t.localScale * p) + t.localPosition;
    }
    return p;
}

// Each parent's turn goes on the left, so the outermost one is applied last. The factors are
// normalized one by one and the product is not, which affects the last bits.
Quat walkedRotation(const GameObject& o) {
    Quat r = glm::normalize(o.transform().localRotation);
    for (const GameObject* q = o.parent(); q; q = q->parent()) r = glm::normalize(q->transform().localRotation) * r;
    return r;
}

// Takes the parent of the object to be placed, not the object itself, and gives the local position
// that would put it at the world point. A null parent means that local and world are the same.
Vec3 walkedToLocal(const GameObject* o, const Vec3& world) {
    if (!o) return world;
    const fc::Transform& t = o->transform();
    // The recursion reaches the root first, so the transforms are undone from the outermost
    // inwards.
    const Vec3 inParent = walkedToLocal(o->parent(), world);
    // The reverse of the walk up: shift back, turn back, then divide by the scale. World x 3 under
    // an unturned parent at x 1 with scale 2 gives (3 - 1) / 2 = 1. A zero in the scale gives an
    // infinity or a NaN.
    return (glm::inverse(glm::normalize(t.localRotation)) * (inParent - t.localPosition)) / t.localScale;
}

// The same bits in every component. Which NaN comes out of an operation on two NaNs depends on the
// order the compiler puts the operands in, so there a NaN matches any NaN (a zero scale makes them).
template <typename T>
bool sameBits(const T& a, const T& b) {
    // The static length is 3 for a vector and 4 for a quaternion, so one template serves both.
    for (int i = 0; i < T::length(); ++i) {
        if (std::isnan(a[i]) && std::isnan(b[i])) continue;
        // Comparing memory tells 0 from -0, which == would call equal.
        if (std::memcmp(&a[i], &b[i], sizeof(float)) != 0) return false;
    }
    return true;
}

std::string show(const Vec3& v) {
    // A trailing minus marks a set sign bit, so -2.5 shows as "-2.500000-". Only six decimals are
    // printed, so two values that fail the comparison can look the same in the message.
    return "(" + std::to_string(v.x) + (std::signbit(v.x) ? "-" : "") + ", " + std::to_string(v.y) +
           (std::signbit(v.y) ? "-" : "") + ", " + std::to_string(v.z) + (std::signbit(v.z) ? "-" : "") + ")";
}

// Reads the world values of `o` (twice: the second read is the remembered one) and checks them
// against the walks; then places it at `target` and checks the local position it was given.
void expectWalkedValues(GameObject& o, const Vec3& target) {
    for (int read = 0; read < 2; ++read) {
        const Vec3 p = o.transform().position();
        const Vec3 want = walkedPosition(o);
        EXPECT_TRUE(sameBits(p, want)) << o.name << " position " << show(p) << ", walked " << show(want);
        EXPECT_TRUE(sameBits(o.transform().rotation(), walkedRotation(o))) << o.name << " rotation";
    }
    // Worked out before the object is placed; its own local position plays no part, since the walk
    // starts at the parent. The object stays at the target afterwards, so each call also changes
    // the tree.
    const Vec3 wantLocal = walkedToLocal(o.parent(), target);
    o.transform().setPosition(target);
    EXPECT_TRUE(sameBits(o.transform().localPosition, wantLocal))
        << o.name << " placed at " << show(o.transform().localPosition) << ", walked " << show(wantLocal);
}

// The fixture shares its short name with the type under test, which is therefore written
// fc::Transform in this file.
class Transform : public WorldTest {};

TEST_F(Transform, ARememberedWorldValueFollowsEveryChangeBeneathIt) {
    struct Case {
        const char* name;
        std::function<void(GameObject& root, GameObject& mid, GameObject& leaf, GameObject& other)> change;
    };
    // clang-format off
    const Case cases[] = {
        {"nothing changes", [](GameObject&, GameObject&, GameObject&, GameObject&) {}},
        {"the root moves", [](GameObject& r, GameObject&, GameObject&, GameObject&) { r.transform().localPosition.x += 0.5f; }},
        {"the middle turns", [](GameObject&, GameObject& m, GameObject&, GameObject&) { m.transform().localRotation = fc::eulerDegrees(0, 30, 0); }},
        {"the root grows", [](GameObject& r, GameObject&, GameObject&, GameObject&) { r.transform().localScale = Vec3(2, 2, 2); }},
        {"the leaf moves", [](GameObject&, GameObject&, GameObject& l, GameObject&) { l.transform().localPosition.y = 3; }},
        {"a parent is placed", [](GameObject&, GameObject& m, GameObject&, GameObject&) { m.transform().setPosition(Vec3(1, 2, 3)); }},
        {"a parent is turned back to plain", [](GameObject&, GameObject& m, GameObject&, GameObject&) {
             m.transform().localRotation = fc::identityRotation(); m.transform().localScale = Vec3(1, 1, 1); }},
        {"a plain parent at -0", [](GameObject&, GameObject& m, GameObject& l, GameObject&) {
             // Adding zeros gives -0 only when both are -0, so with signs mixed between parent and
             // leaf, a shortcut that leaves out a term could differ in the sign of a zero alone.
             m.transform().localRotation = fc::identityRotation(); m.transform().localScale = Vec3(1, 1, 1);
             m.transform().localPosition = Vec3(-0.0f, 0, -0.0f); l.transform().localPosition = Vec3(0, -0.0f, 0); }},
        {"the leaf goes under another parent", [](GameObject&, GameObject&, GameObject& l, GameObject& o) { l.setParent(&o); }},
        {"the leaf goes to the root", [](GameObject& r, GameObject&, GameObject& l, GameObject&) { l.setParent(&r); }},
        {"the leaf keeps its place under another", [](GameObject&, GameObject&, GameObject& l, GameObject& o) { l.setParent(&o, true); }},
        {"the middle goes under another", [](GameObject&, GameObject& m, GameObject&, GameObject& o) { m.setParent(&o); }},
        {"the leaf loses its parent", [](GameObject&, GameObject&, GameObject& l, GameObject&) { l.setParent(nullptr); }},
        {"a value written and written back", [](GameObject& r, GameObject&, GameObject&, GameObject&) {
             // The root ends with the bits it began with, so the expected values are the same as
             // before the two writes.
             const Vec3 was = r.transform().localPosition; r.transform().localPosition = Vec3(9, 9, 9); r.transform().localPosition = was; }},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& root = world->createObject("Root");
        GameObject& mid = world->createObject("Mid", &root);
        GameObject& leaf = world->createObject("Leaf", &mid);
        GameObject& other = world->createObject("Other");
        root.transform().localPosition = Vec3(1, 0, -2);
        root.transform().localRotation = fc::eulerDegrees(10, 20, 30);
        mid.transform().localPosition = Vec3(0, 1.5f, 0);
        mid.transform().localScale = Vec3(0.5f, 0.5f, 0.5f);
        leaf.transform().localPosition = Vec3(0.25f, 0, 1);
        other.transform().localPosition = Vec3(-3, 0, 0);
        other.transform().localRotation = fc::eulerDegrees(0, 90, 0);
        // Reads both objects once before the change, and also moves them: from here on the middle
        // and the leaf have the local positions that these targets gave them.
        expectWalkedValues(mid, Vec3(1, 1, 0));
        expectWalkedValues(leaf, Vec3(0.5f, 0.5f, 0.5f));
        // The root takes the newest generation, then the leaf and the middle remember their values.
        root.transform().localPosition.z += 1;
        (void)leaf.transform().position();
        (void)mid.transform().position();
        c.change(root, mid, leaf, other);
        // The leaf is read before the middle, so it has to notice a change higher up without a
        // read of the middle in between. The second target then checks a read that follows a write
        // to the leaf itself.
        expectWalkedValues(leaf, Vec3(0.5f, 0.5f, 0.5f));
        expectWalkedValues(leaf, Vec3(-1, 2, 0));
        expectWalkedValues(mid, Vec3(1, 1, 0));
        root.destroy();
        other.destroy();
        // In some cases the leaf no longer hangs under the root or the other object, so it is
        // destroyed by name. The frame comes after all three calls because it is what ends the
        // objects, and the references are used until then.
        leaf.destroy();
        frames(1);
    }
}

// A parent destroyed and new objects made in its place (possibly in the same memory) must not pass
// for the old one.
TEST_F(Transform, ObjectsMadeAfterADestroyedParentAreNotMistakenForIt) {
    GameObject& child = world->createObject("Child");
    child.transform().localPosition = Vec3(1, 2, 3);
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        GameObject& parent = world->createObject("Parent");
        // Position and turn differ in each round, so a value left from the parent before would
        // show: round 3 has x 3 and 30 degrees, round 2 has x 2 and 20 degrees.
        parent.transform().localPosition = Vec3(static_cast<float>(round), 0, 0);
        parent.transform().localRotation = fc::eulerDegrees(0, 10.0f * static_cast<float>(round), 0);
        child.setParent(&parent);
        expectWalkedValues(child, Vec3(0.5f, 0, 0));
        // The child is detached first so that it does not go with its parent and can be used in
        // the next round.
        child.setParent(nullptr);
        parent.destroy();
        frames(1);
    }
}

// A parent that neither turns nor scales has the short way through it; every sign of zero in its
// rotation and position, and in the points, gives the bits of the whole formula.
TEST_F(Transform, APlainParentGivesTheBitsOfTheWholeFormulaForEverySignOfZero) {
    GameObject& parent = world->createObject("Parent");
    GameObject& child = world->createObject("Child", &parent);
    const float kValues[] = {0.0f, -0.0f, 1.0f, -2.5f};
    // The three low bits of turn choose the signs of x, y and z: turn 5 is binary 101, giving -0,
    // 0, -0. With 64 parent positions and 64 points each, that makes 32768 combinations, so the
    // checks inside stop at the first failure.
    for (int turn = 0; turn < 8; ++turn) {
        parent.transform().localRotation =
            Quat(1, turn & 1 ? -0.0f : 0.0f, turn & 2 ? -0.0f : 0.0f, turn & 4 ? -0.0f : 0.0f);
        for (float px : kValues)
            for (float py : kValues)
                for (float pz : kValues) {
                    parent.transform().localPosition = Vec3(px, py, pz);
                    for (float x : kValues)
                        for (float y : kValues)
                            for (float z : kValues) {
                                const Vec3 point(x, y, z);
                                const Vec3 want = walkedToLocal(&parent, point);
                                child.transform().setPosition(point);
                                ASSERT_TRUE(sameBits(child.transform().localPosition, want))
                                    << "placing at " << show(point) << " under " << show(Vec3(px, py, pz)) << " turn "
                                    << turn << ": " << show(child.transform().localPosition) << ", walked "
                                    << show(want);
                                // Overwrites the placed value, so the same numbers now go through
                                // the parent in the other direction.
                                child.transform().localPosition = point;
                                ASSERT_TRUE(sameBits(child.transform().position(), walkedPosition(child)))
                                    << "reading " << show(point) << " under " << show(Vec3(px, py, pz)) << " turn "
                                    << turn;
                            }
                }
    }
}

// Random trees, random writes of every kind (values with -0, plain folders, turns and scales,
// reparenting, destruction), and every object read after each: the bits match the walks.
TEST_F(Transform, RandomWritesNeverLeaveAStaleWorldValue) {
    // The fixed seed makes a given build repeat the same run, so the step number in a failure can
    // be reached again.
    std::mt19937 rng(24);
    // Gives 0 to n - 1; n must be above zero, so callers check that a list is not empty before
    // picking from it.
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    auto component = [&]() -> float {
        static const float kValues[] = {0.0f, -0.0f, 1.0f, -1.0f, 0.5f, 2.0f, -3.25f, 1e-7f, 100.0f};
        // One value in three is drawn freely; the rest come from the table, whose length must
        // match the 9, so that zeros of both signs and exact ones turn up often.
        return pick(3) == 0 ? std::uniform_real_distribution<float>(-5, 5)(rng) : kValues[pick(9)];
    };
    auto vec = [&] { return Vec3(component(), component(), component()); };
    auto rotation = [&] {
        switch (pick(3)) {
        case 0: return fc::identityRotation();
        case 1: return fc::eulerDegrees(component() * 30, component() * 30, component() * 30);
        // Four free components seldom have unit length, which puts the normalizing to the test.
        default: return Quat(component(), component(), component(), component());
        }
    };
    // The references outlive the objects: get() gives null for one that is gone, and the list of
    // live objects is rebuilt from them.
    std::vector<fc::Ref<GameObject>> objects;
    for (int step = 0; step < 1500; ++step) {
        std::vector<GameObject*> live;
        for (auto& r : objects)
            if (GameObject* o = r.get(); o && !o->isDestroyPending()) live.push_back(o);
        GameObject* o = live.empty() ? nullptr : live[static_cast<std::size_t>(pick(static_cast<int>(live.size())))];
        // With fewer than eight live objects the step always makes one, so the other cases never
        // see a null object.
        switch (live.size() < 8 ? 0 : pick(9)) {
        case 0: {
            GameObject* parent = live.empty() || pick(4) == 0
                                     ? nullptr
                                     : live[static_cast<std::size_t>(pick(static_cast<int>(live.size())))];
            GameObject& made = world->createObject("O" + std::to_string(step), parent);
            made.transform().localPosition = vec();
            objects.emplace_back(&made);
            break;
        }
        case 1: o->transform().localPosition = vec(); break;
        case 2: o->transform().localPosition.y = component(); break;
        case 3: o->transform().localRotation = rotation(); break;
        // Unit scale half of the time keeps plain parents common; the other half may hold a zero,
        // which leads to infinities and NaNs.
        case 4: o->transform().localScale = pick(2) ? Vec3(1, 1, 1) : vec(); break;
        // The new parent may be the object itself or one of its descendants. The walks end only at
        // an object without a parent, so they rely on setParent not closing a loop.
        case 5: o->setParent(live[static_cast<std::size_t>(pick(static_cast<int>(live.size())))], pick(2) == 0); break;
        case 6: o->setParent(nullptr); break;
        case 7:
            // One time in four an object is destroyed, but the frame runs regardless.
            if (pick(4) == 0) o->destroy();
            frames(1);
            break;
        default: o->transform().setPosition(vec()); break;
        }
        // a frame may have ended destroyed objects and their children: check only those still here
        live.clear();
        for (auto& r : objects)
            if (GameObject* x = r.get(); x && !x->isDestroyPending()) live.push_back(x);
        // The object may have ended in the frame, so its address is only compared here, not
        // followed, and is dropped if it is no longer in the list.
        if (o && std::find(live.begin(), live.end(), o) == live.end()) o = nullptr;
        // One write can reach a whole subtree, so all live objects are checked, not just the one
        // written. The reads also leave fresh remembered values for the next step to make stale.
        for (GameObject* x : live) {
            const Vec3 p = x->transform().position();
            ASSERT_TRUE(sameBits(p, walkedPosition(*x)))
                << "step " << step << ": " << x->name << " " << show(p) << ", walked " << show(walkedPosition(*x));
            ASSERT_TRUE(sameBits(x->transform().rotation(), walkedRotation(*x))) << "step " << step << ": " << x->name;
        }
        if (o && !o->isDestroyPending() && pick(3) == 0) {
            const Vec3 target = vec();
            // The expected value is taken before the placing; this checks the local position
            // itself, which the reads above do not compare.
            const Vec3 want = walkedToLocal(o->parent(), target);
            o->transform().setPosition(target);
            ASSERT_TRUE(sameBits(o->transform().localPosition, want)) << "step " << step << ": " << o->name;
        }
    }
}

}   // namespace
