// The fighters' clips. Each clip is a short list of poses at fractions of its length; a pose
// turns the shoulders, hips, neck and torso and moves the hips, so every clip drives all seven
// parts and a state never inherits a limb left raised by the one before.
//
// Angles are Euler degrees on the part's pivot, with the character facing +z: a negative x
// swings an arm or a leg forward, a positive x leans the torso or nods the head forward.
// Lengths are seconds at tempo 1 and read at 30 fps: a jab is 21 frames, a death 60.
//
// Index: poses · clip builder · the clips · tempo per line · the controller.
#include "content/FighterController.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "content/FighterAnimation.h"
#include "selection/Roster.h"
#include "staging/CameraSpecialScript.h"

namespace content {

namespace {

using fc::Vec3;

// ---- poses

struct Pose {
    Vec3 hips{0, 0, 0};   // offset of the hips from their rest point
    Vec3 hipsTurn{0, 0, 0};
    Vec3 body{0, 0, 0};
    Vec3 head{0, 0, 0};
    Vec3 armL{0, 0, -8};
    Vec3 armR{0, 0, 8};
    Vec3 legL{0, 0, -3};
    Vec3 legR{0, 0, 3};
};

// Fighting stance: fists up, weight a little forward, feet apart.
Pose guard() {
    Pose p;
    p.body = {8, 0, 0};
    p.head = {-6, 0, 0};
    p.armL = {-72, 10, -14};
    p.armR = {-58, -10, 14};
    p.legL = {-12, 0, -5};
    p.legR = {10, 0, 5};
    return p;
}

// Standing at ease, arms down: the selection dummies' pose.
Pose relaxed() { return Pose{}; }

template <typename Fn>
Pose guardWith(Fn&& change) {
    Pose p = guard();
    change(p);
    return p;
}

// ---- clip builder

struct Key {
    float at;   // fraction of the clip
    Pose pose;
};

fc::Track track(const char* part, const std::vector<Key>& keys, float length, Vec3 Pose::*angles,
                bool withPosition = false) {
    fc::Track t;
    t.child = part;
    t.setsRotation = true;
    t.setsPosition = withPosition;
    for (const Key& k : keys) {
        fc::Keyframe f;
        f.time = k.at * length;
        f.rotation = k.pose.*angles;
        if (withPosition) f.position = Vec3(0, kHipsHeight, 0) + k.pose.hips;
        t.keys.push_back(f);
    }
    return t;
}

fc::Clip clip(float length, bool loop, const std::vector<Key>& keys) {
    fc::Clip c;
    c.length = length;
    c.loop = loop;
    c.tracks.push_back(track(kHipsPart, keys, length, &Pose::hipsTurn, true));
    c.tracks.push_back(track(kBodyPart, keys, length, &Pose::body));
    c.tracks.push_back(track(kHeadPart, keys, length, &Pose::head));
    c.tracks.push_back(track(kArmLPart, keys, length, &Pose::armL));
    c.tracks.push_back(track(kArmRPart, keys, length, &Pose::armR));
    c.tracks.push_back(track(kLegLPart, keys, length, &Pose::legL));
    c.tracks.push_back(track(kLegRPart, keys, length, &Pose::legR));
    return c;
}

// ---- the clips

fc::Clip idleClip(float tempo) {
    const Pose breathIn = guardWith([](Pose& p) {
        p.hips = {0, -0.06f, 0};
        p.body = {11, 3, 0};
        p.armL = {-76, 10, -16};
        p.armR = {-62, -10, 16};
    });
    return clip(1.6f * tempo, true, {{0, guard()}, {0.5f, breathIn}, {1, guard()}});
}

fc::Clip jabClip(float tempo) {   // Fist1: right straight
    const Pose load = guardWith([](Pose& p) {
        p.armR = {-35, 0, 22};
        p.body = {6, -12, 0};
    });
    const Pose hit = guardWith([](Pose& p) {
        p.armR = {-96, 0, 4};
        p.body = {14, 18, 0};
        p.hips = {0, 0, 0.25f};
    });
    return clip(0.7f * tempo, false, {{0, guard()}, {0.3f, load}, {0.5f, hit}, {0.7f, hit}, {1, guard()}});
}

fc::Clip hookClip(float tempo) {   // Fist2: left hook
    const Pose wide = guardWith([](Pose& p) {
        p.armL = {-40, 0, -80};
        p.body = {6, 20, 0};
    });
    const Pose hit = guardWith([](Pose& p) {
        p.armL = {-92, 0, -18};
        p.body = {12, -24, 0};
        p.hipsTurn = {0, -12, 0};
        p.hips = {0, 0, 0.2f};
    });
    return clip(0.7f * tempo, false, {{0, guard()}, {0.3f, wide}, {0.5f, hit}, {0.7f, hit}, {1, guard()}});
}

fc::Clip uppercutClip(float tempo) {   // Fist3: crouch and uppercut
    const Pose crouch = guardWith([](Pose& p) {
        p.hips = {0, -0.35f, 0};
        p.body = {22, 0, 0};
        p.armR = {-15, 0, 12};
        p.legL = {-35, 0, -5};
        p.legR = {25, 0, 5};
    });
    const Pose hit = guardWith([](Pose& p) {
        p.hips = {0, 0.4f, 0.25f};
        p.body = {-12, 12, 0};
        p.head = {-20, 0, 0};
        p.armR = {-172, 0, 0};
    });
    return clip(0.9f * tempo, false, {{0, guard()}, {0.3f, crouch}, {0.55f, hit}, {0.75f, hit}, {1, guard()}});
}

fc::Clip frontKickClip(float tempo) {   // Kick1
    const Pose chamber = guardWith([](Pose& p) {
        p.legR = {-60, 0, 3};
        p.body = {-4, 0, 0};
    });
    const Pose hit = guardWith([](Pose& p) {
        p.legR = {-96, 0, 3};
        p.body = {-14, 0, 0};
        p.hips = {0, 0.1f, 0.2f};
    });
    return clip(0.8f * tempo, false, {{0, guard()}, {0.3f, chamber}, {0.5f, hit}, {0.7f, hit}, {1, guard()}});
}

fc::Clip roundhouseClip(float tempo) {   // Kick2
    const Pose turn = guardWith([](Pose& p) {
        p.hipsTurn = {0, 35, 0};
        p.legL = {-40, 0, -30};
    });
    const Pose hit = guardWith([](Pose& p) {
        p.hipsTurn = {0, 70, 0};
        p.legL = {-90, 0, -20};
        p.body = {-10, 0, 18};
        p.hips = {0, 0.15f, 0.15f};
    });
    return clip(0.8f * tempo, false, {{0, guard()}, {0.3f, turn}, {0.5f, hit}, {0.7f, hit}, {1, guard()}});
}

fc::Clip jumpKickClip(float tempo) {   // Kick3
    const Pose crouch = guardWith([](Pose& p) {
        p.hips = {0, -0.3f, 0};
        p.legL = {-40, 0, -5};
        p.legR = {-30, 0, 5};
    });
    const Pose air = guardWith([](Pose& p) {
        p.hips = {0, 1.0f, 0.45f};
        p.legR = {-102, 0, 3};
        p.legL = {45, 0, -5};
        p.body = {-16, 0, 0};
    });
    const Pose land = guardWith([](Pose& p) {
        p.hips = {0, -0.2f, 0.2f};
        p.body = {20, 0, 0};
    });
    return clip(1.0f * tempo, false, {{0, guard()}, {0.3f, crouch}, {0.55f, air}, {0.8f, land}, {1, guard()}});
}

fc::Clip throwClip(float tempo) {   // Energy1: one-hand throw
    const Pose draw = guardWith([](Pose& p) {
        p.armR = {35, 0, 25};
        p.body = {-6, -22, 0};
    });
    const Pose release = guardWith([](Pose& p) {
        p.armR = {-92, 0, 0};
        p.body = {12, 16, 0};
    });
    return clip(0.9f * tempo, false, {{0, guard()}, {0.3f, draw}, {0.5f, release}, {0.7f, release}, {1, guard()}});
}

fc::Clip pushClip(float tempo) {   // Energy2: two-hand blast
    const Pose gather = guardWith([](Pose& p) {
        p.armL = {25, 0, -20};
        p.armR = {25, 0, 20};
        p.hips = {0, -0.1f, -0.1f};
    });
    const Pose blast = guardWith([](Pose& p) {
        p.armL = {-90, 0, 6};
        p.armR = {-90, 0, -6};
        p.body = {14, 0, 0};
        p.hips = {0, 0, 0.2f};
    });
    return clip(1.0f * tempo, false, {{0, guard()}, {0.3f, gather}, {0.5f, blast}, {0.75f, blast}, {1, guard()}});
}

fc::Clip overheadClip(float tempo) {   // Energy3: charge overhead, hurl with both hands
    const Pose charge = guardWith([](Pose& p) {
        p.armL = {-170, 0, -12};
        p.armR = {-170, 0, 12};
        p.body = {-12, 0, 0};
        p.head = {-22, 0, 0};
        p.hips = {0, 0.1f, 0};
    });
    const Pose hurl = guardWith([](Pose& p) {
        p.armL = {-75, 0, 4};
        p.armR = {-75, 0, -4};
        p.body = {24, 0, 0};
        p.hips = {0, -0.1f, 0.25f};
    });
    return clip(1.2f * tempo, false,
                {{0, guard()}, {0.3f, charge}, {0.45f, charge}, {0.6f, hurl}, {0.8f, hurl}, {1, guard()}});
}

fc::Clip recoilClip(float tempo) {   // GetHit
    const Pose hurt = guardWith([](Pose& p) {
        p.hips = {0, 0, -0.35f};
        p.body = {-25, 0, 0};
        p.head = {-22, 0, 0};
        p.armL = {-25, 0, -32};
        p.armR = {-20, 0, 32};
    });
    return clip(0.6f * tempo, false, {{0, guard()}, {0.2f, hurt}, {0.45f, hurt}, {1, guard()}});
}

fc::Clip sideRecoilClip(float tempo) {   // GetHitB
    const Pose hurt = guardWith([](Pose& p) {
        p.hips = {0, 0, -0.25f};
        p.hipsTurn = {0, -22, 0};
        p.body = {-10, 0, 22};
        p.head = {0, 0, 24};
        p.armR = {-20, 0, 45};
    });
    return clip(0.6f * tempo, false, {{0, guard()}, {0.2f, hurt}, {0.45f, hurt}, {1, guard()}});
}

fc::Clip knockbackClip(float tempo) {   // GetHitC: lifted and thrown back
    const Pose lifted = guardWith([](Pose& p) {
        p.hips = {0, 0.35f, -0.8f};
        p.body = {-40, 0, 0};
        p.head = {-30, 0, 0};
        p.armL = {-10, 0, -60};
        p.armR = {-10, 0, 60};
        p.legL = {-30, 0, -5};
        p.legR = {-20, 0, 5};
    });
    const Pose skid = guardWith([](Pose& p) {
        p.hips = {0, -0.2f, -0.9f};
        p.body = {25, 0, 0};
    });
    return clip(0.8f * tempo, false, {{0, guard()}, {0.25f, lifted}, {0.55f, skid}, {1, guard()}});
}

fc::Clip blockClip(float tempo) {   // Block: forearms crossed before the face
    const Pose cover = guardWith([](Pose& p) {
        p.armL = {-102, 0, 42};
        p.armR = {-98, 0, -42};
        p.body = {16, 0, 0};
        p.head = {12, 0, 0};
        p.hips = {0, -0.15f, -0.12f};
    });
    return clip(0.6f * tempo, false, {{0, guard()}, {0.25f, cover}, {0.8f, cover}, {1, guard()}});
}

fc::Clip deathClip(float tempo) {   // Died: staggers, drops to the knees, falls back
    const Pose stagger = guardWith([](Pose& p) {
        p.hips = {0, 0.1f, -0.3f};
        p.body = {-22, 0, 0};
        p.head = {-25, 0, 0};
    });
    const Pose knees = guardWith([](Pose& p) {
        p.hips = {0, -0.7f, -0.5f};
        p.body = {-45, 0, 0};
        p.armL = {-5, 0, -35};
        p.armR = {-5, 0, 35};
        p.legL = {-80, 0, -5};
        p.legR = {-75, 0, 5};
    });
    Pose down;
    down.hips = {0, -1.55f, -0.9f};
    down.hipsTurn = {-84, 0, 0};
    down.head = {-12, 0, 10};
    down.armL = {20, 0, -70};
    down.armR = {15, 0, 65};
    down.legL = {-6, 0, -10};
    down.legR = {-2, 0, 8};
    return clip(2.0f * tempo, false, {{0, guard()}, {0.15f, stagger}, {0.55f, knees}, {0.85f, down}, {1, down}});
}

fc::Clip tauntClip(float tempo) {   // Taunt: arms thrown up, chest beat, arms wide
    const Pose roar = guardWith([](Pose& p) {
        p.armL = {-168, 0, -22};
        p.armR = {-168, 0, 22};
        p.body = {-12, 0, 0};
        p.head = {-24, 0, 0};
    });
    const Pose beat = guardWith([](Pose& p) {
        p.armR = {-92, 0, -42};
        p.armL = {-92, 0, 42};
        p.body = {6, 0, 0};
    });
    const Pose wide = guardWith([](Pose& p) {
        p.armL = {-10, 0, -82};
        p.armR = {-10, 0, 82};
        p.head = {-10, 0, 0};
    });
    return clip(1.6f * tempo, false,
                {{0, guard()}, {0.2f, roar}, {0.35f, roar}, {0.5f, beat}, {0.7f, wide}, {1, guard()}});
}

fc::Clip specialTauntClip(float tempo) {   // SpecialTaunt: powers up and holds the last pose
    const Pose clench = guardWith([](Pose& p) {
        p.hips = {0, -0.28f, 0};
        p.body = {16, 0, 0};
        p.armL = {12, 0, -36};
        p.armR = {12, 0, 36};
        p.legL = {-25, 0, -12};
        p.legR = {20, 0, 12};
    });
    const Pose rise = guardWith([](Pose& p) {
        p.hips = {0, 0.12f, 0};
        p.armL = {-160, 0, -30};
        p.armR = {-160, 0, 30};
        p.head = {-26, 0, 0};
        p.body = {-10, 0, 0};
    });
    const Pose ready = guardWith([](Pose& p) {
        p.armL = {-100, 0, -48};
        p.armR = {-100, 0, 48};
        p.body = {12, 0, 0};
    });
    return clip(1.8f * tempo, false, {{0, guard()}, {0.3f, clench}, {0.55f, rise}, {0.85f, ready}, {1, ready}});
}

fc::Clip specialClip(float tempo) {   // Special: charge, release, hold the beam, recover
    const Pose charge = guardWith([](Pose& p) {
        p.hips = {0, -0.3f, -0.1f};
        p.armL = {40, 0, -30};
        p.armR = {40, 0, 30};
        p.body = {-8, -25, 0};
    });
    const Pose release = guardWith([](Pose& p) {
        p.armL = {-92, 0, 4};
        p.armR = {-92, 0, -4};
        p.body = {16, 0, 0};
        p.hips = {0, 0, 0.3f};
    });
    const Pose strain = guardWith([](Pose& p) {
        p.armL = {-88, 0, 6};
        p.armR = {-88, 0, -6};
        p.body = {20, 0, 0};
        p.hips = {0, -0.1f, 0.2f};
    });
    return clip(4.5f * tempo, false,
                {{0, guard()}, {0.25f, charge}, {0.35f, release}, {0.6f, strain}, {0.8f, release}, {1, guard()}});
}

fc::Clip enterClip(float tempo) {   // newEnter: drops in from above
    const Pose high = guardWith([](Pose& p) {
        p.hips = {0, 4.0f, 0};
        p.legL = {-70, 0, -5};
        p.legR = {-50, 0, 5};
    });
    const Pose land = guardWith([](Pose& p) {
        p.hips = {0, -0.45f, 0};
        p.body = {28, 0, 0};
        p.legL = {-50, 0, -12};
        p.legR = {30, 0, 12};
    });
    return clip(1.2f * tempo, false, {{0, high}, {0.4f, land}, {0.7f, land}, {1, guard()}});
}

fc::Clip runClip(float tempo) {   // Run: played from 40 %: a few strides, a lunging strike
    auto stride = [](float side) {
        return guardWith([side](Pose& p) {
            p.body = {20, 0, 0};
            p.hips = {0, 0.08f, 0};
            p.legL = {-45 * side, 0, -3};
            p.legR = {45 * side, 0, 3};
            p.armL = {40 * side, 0, -10};
            p.armR = {-40 * side, 0, 10};
        });
    };
    const Pose windup = guardWith([](Pose& p) {
        p.armR = {35, 0, 25};
        p.body = {4, -20, 0};
    });
    const Pose strike = guardWith([](Pose& p) {
        p.armR = {-100, 0, 0};
        p.body = {20, 20, 0};
        p.hips = {0, 0, 0.45f};
    });
    std::vector<Key> keys{{0, guard()}};
    for (int i = 1; i <= 6; ++i) keys.push_back({0.1f * static_cast<float>(i), stride(i % 2 ? 1.0f : -1.0f)});
    keys.push_back({0.7f, windup});
    keys.push_back({0.75f, strike});
    keys.push_back({0.88f, strike});
    keys.push_back({1, guard()});
    return clip(1.5f * tempo, false, keys);
}

fc::Clip powerBuildClip(float tempo) {   // PowerBuild: crouched and trembling with power, then up
    std::vector<Key> keys{{0, guard()}};
    for (int i = 1; i <= 7; ++i) {
        const float shake = i % 2 ? 3.0f : -3.0f;
        keys.push_back({0.1f * static_cast<float>(i), guardWith([shake](Pose& p) {
                            p.hips = {0, -0.3f, 0};
                            p.body = {14, shake, 0};
                            p.armL = {8, 0, -40};
                            p.armR = {8, 0, 40};
                            p.head = {-15, 0, 0};
                            p.legL = {-28, 0, -12};
                            p.legR = {22, 0, 12};
                        })});
    }
    keys.push_back({0.85f, guardWith([](Pose& p) {
                        p.armL = {-150, 0, -40};
                        p.armR = {-150, 0, 40};
                        p.head = {-25, 0, 0};
                    })});
    keys.push_back({1, guard()});
    return clip(2.0f * tempo, false, keys);
}

fc::Clip dropIdleClip(float tempo) {   // Drop Idle: lands on the selection stage, stands at ease
    Pose fall = relaxed();
    fall.hips = {0, 1.2f, 0};
    fall.legL = {-40, 0, -5};
    fall.legR = {-30, 0, 5};
    fall.armL = {-20, 0, -40};
    fall.armR = {-20, 0, 40};
    Pose crouch = relaxed();
    crouch.hips = {0, -0.35f, 0};
    crouch.body = {20, 0, 0};
    crouch.legL = {-35, 0, -8};
    crouch.legR = {25, 0, 8};
    Pose proud = relaxed();
    proud.head = {-10, 0, 0};
    proud.armL = {0, 0, -16};
    proud.armR = {0, 0, 16};
    return clip(1.4f * tempo, false, {{0, fall}, {0.25f, crouch}, {0.55f, relaxed()}, {0.8f, proud}, {1, proud}});
}

fc::Clip enemyAttackClip(float tempo) {   // the enemy's normal attack: wind up, lunge, step back
    const Pose windup = guardWith([](Pose& p) {
        p.hips = {0, 0, -0.2f};
        p.armR = {32, 0, 30};
        p.body = {-10, -25, 0};
    });
    const Pose lunge = guardWith([](Pose& p) {
        p.hips = {0, 0, 1.2f};
        p.armR = {-96, 0, 2};
        p.body = {18, 22, 0};
        p.legL = {-40, 0, -5};
        p.legR = {30, 0, 5};
    });
    return clip(1.5f * tempo, false, {{0, guard()}, {0.3f, windup}, {0.6f, lunge}, {0.8f, lunge}, {1, guard()}});
}

// ---- tempo per line: heavy lines move a little slower, the quick ones a little faster

float tempoOf(int pick) {
    const RosterEntry* e = Roster::entry(pick);
    switch (e ? e->line : 0) {
    case 2:                 // machines
    case 6: return 1.1f;    // hell
    case 4: return 0.9f;    // runners
    case 5: return 0.92f;   // jets
    default: return 1.0f;
    }
}

// ---- the controller

std::shared_ptr<fc::AnimatorController> buildController(int pick, fc::Log& log) {
    auto c = std::make_shared<fc::AnimatorController>();
    const float t = tempoOf(pick);
    c->name = "Fighter" + std::to_string(pick);
    c->defaultState = "idle";
    c->parameters = {
        {"EnemyNormalAttack", false}, {"isDead", false}, {CameraSpecialScript::kOwnSpecialParameter, false}};
    c->states = {
        {"idle", idleClip(t)},
        {"Fist1", jabClip(t)},
        {"Fist2", hookClip(t)},
        {"Fist3", uppercutClip(t)},
        {"Kick1", frontKickClip(t)},
        {"Kick2", roundhouseClip(t)},
        {"Kick3", jumpKickClip(t)},
        {"Energy1", throwClip(t)},
        {"Energy2", pushClip(t)},
        {"Energy3", overheadClip(t)},
        {"GetHit", recoilClip(t)},
        {"GetHitB", sideRecoilClip(t)},
        {"GetHitC", knockbackClip(t)},
        {"Block", blockClip(t)},
        {"Died", deathClip(t)},
        {"Taunt", tauntClip(t)},
        {"SpecialTaunt", specialTauntClip(t)},
        {"Special", specialClip(t)},
        {"newEnter", enterClip(t)},
        {"Run", runClip(t)},
        {"PowerBuild", powerBuildClip(t)},
        {"Drop Idle", dropIdleClip(t)},
        {kEnemyAttackState, enemyAttackClip(t)},
    };
    // The enemy's normal attack starts whenever its parameter is raised; the hit lowers it, and
    // the attack runs to its end (where the turn is handed back) before the enemy stands again.
    c->transitions.push_back({"", kEnemyAttackState, {{"EnemyNormalAttack", true}}, false});
    c->transitions.push_back({kEnemyAttackState, "idle", {{"EnemyNormalAttack", false}}, true});
    // The last enemy lies where it fell until its fall is shown; then it plays the fall again.
    c->transitions.push_back({"Died", kDeathShownState, {{"isDead", true}}, false});
    c->transitions.push_back({"idle", kDeathShownState, {{"isDead", true}}, false});
    // Moves and reactions settle back into the stance. "Died", "SpecialTaunt" and "Special" hold
    // their last pose: the battle decides what follows them.
    for (const char* move : {"Fist1", "Fist2", "Fist3", "Kick1", "Kick2", "Kick3", "Energy1", "Energy2", "Energy3",
                             "GetHit", "GetHitB", "GetHitC", "Block", "Taunt", "newEnter", "Run", "Drop Idle"})
        c->transitions.push_back({move, "idle", {}, true});
    // In its own special the hero powers up into its special taunt, whose check moment offers the
    // double special or opens the mashing screen of the special alone; powering up while the enemy
    // taunts for its special, it stands again.
    c->transitions.push_back({"PowerBuild", "SpecialTaunt", {{CameraSpecialScript::kOwnSpecialParameter, true}}, true});
    c->transitions.push_back({"PowerBuild", "idle", {{CameraSpecialScript::kOwnSpecialParameter, false}}, true});

    addBattleMoments(*c, pick, log);
    addSpecialMoments(*c, pick);

    // The shown fall is the same clip with the same moments as "Died", whatever those are.
    if (const fc::Clip* died = c->clip("Died")) {
        fc::Clip shown = *died;
        c->states.emplace_back(kDeathShownState, std::move(shown));
    }
    return c;
}

}   // namespace

std::shared_ptr<const fc::AnimatorController> fighterController(int pick, fc::Log& log) {
    static std::array<std::shared_ptr<const fc::AnimatorController>, 35> built;
    if (pick < 0 || pick >= static_cast<int>(built.size())) pick = 0;
    auto& slot = built[static_cast<std::size_t>(pick)];
    if (!slot) slot = buildController(pick, log);
    return slot;
}

}   // namespace content
