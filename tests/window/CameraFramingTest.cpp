// Every camera view frames what it is about: its subject stands in the picture with its head in
// it and not behind another fighter, no fighter comes within a metre of the lens inside the
// picture (a shake moves a lens by up to 0.7), and no fighter covers the attack buttons. The fighters are projected through the renderer's own camera
// projection, each mesh as the box of the primitive the window draws for it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "app/PauseScript.h"
#include "battle/CharStatusScript.h"
#include "battle/PlayerTurnScript.h"
#include "content/BattleStart.h"
#include "content/CharacterModels.h"
#include "content/CharacterStats.h"
#include "content/Scene.h"
#include "frontend/runner/Autoplayer.h"
#include "frontend/runner/HeadlessRunner.h"
#include "frontend/window/Meshes.h"
#include "frontend/window/SceneRenderer.h"
#include "platform/Animator.h"
#include "platform/Render.h"
#include "platform/Ui.h"
#include "selection/SelectionCamScript.h"
#include "signals/BattlePhase.h"
#include "viewer/SpawnerViewer.h"

namespace {

using fc::Vec2;
using fc::Vec3;

constexpr float kWidth = 1280, kHeight = 720, kAspect = kWidth / kHeight;
constexpr float kLensClearance = 1.0f;   // metres between the lens and any fighter in the picture
constexpr float kMostOfButtons = 0.1f;   // share of the attack buttons' area a fighter may cover

struct Rect {
    Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    [[nodiscard]] bool isEmpty() const { return lo.x >= hi.x || lo.y >= hi.y; }
    [[nodiscard]] float area() const { return isEmpty() ? 0 : (hi.x - lo.x) * (hi.y - lo.y); }
    [[nodiscard]] bool contains(Vec2 p) const { return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y; }
    void add(Vec2 p) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    void add(const Rect& r) {
        if (r.isEmpty()) return;
        add(r.lo);
        add(r.hi);
    }
    [[nodiscard]] Rect clampedToScreen() const {
        Rect r;
        r.lo = glm::max(lo, Vec2(0));
        r.hi = glm::min(hi, Vec2(kWidth, kHeight));
        return r;
    }
};

// The box each primitive's mesh fills in its own space, from the meshes the window draws.
const std::array<std::pair<Vec3, Vec3>, 7>& primitiveBounds() {
    static const auto bounds = [] {
        std::array<std::pair<Vec3, Vec3>, 7> out{};
        for (int s = 0; s < 7; ++s) {
            const frontend::MeshData m = frontend::generateMesh(static_cast<fc::Primitive>(s));
            Vec3 lo(1e9f), hi(-1e9f);
            for (std::size_t i = 0; i + 5 < m.vertices.size(); i += 6) {
                const Vec3 p(m.vertices[i], m.vertices[i + 1], m.vertices[i + 2]);
                lo = glm::min(lo, p);
                hi = glm::max(hi, p);
            }
            out[static_cast<std::size_t>(s)] = {lo, hi};
        }
        return out;
    }();
    return bounds;
}

// What one lens sees of one fighter.
struct Shot {
    float nearest = 1e9f;   // depth of the nearest part inside the picture's cone
    const fc::MeshRenderer* nearestPart = nullptr;
    Rect unclamped;            // the projected box of its parts in front of the lens
    std::vector<Rect> parts;   // each part's box on the screen
    [[nodiscard]] Rect onScreen() const {
        Rect r;
        for (const Rect& p : parts) r.add(p);
        return r;
    }
};

Shot shoot(const fc::Camera& lens, const std::vector<fc::MeshRenderer*>& meshes) {
    Shot shot;
    const glm::mat4 viewProj = frontend::cameraViewProjection(lens, kAspect);
    const glm::mat4 toLens = glm::inverse(lens.transform().worldMatrix());
    const float tanY = std::tan(glm::radians(lens.fieldOfView) * 0.5f), tanX = tanY * kAspect;
    for (const fc::MeshRenderer* m : meshes) {
        const auto& [lo, hi] = primitiveBounds()[static_cast<std::size_t>(m->shape)];
        const glm::mat4 model = m->transform().worldMatrix();
        Vec3 viewLo(1e9f), viewHi(-1e9f);
        Rect part;
        for (int c = 0; c < 8; ++c) {
            const Vec3 corner((c & 1) ? hi.x : lo.x, (c & 2) ? hi.y : lo.y, (c & 4) ? hi.z : lo.z);
            const fc::Vec4 world = model * fc::Vec4(corner, 1);
            const Vec3 v(toLens * world);
            viewLo = glm::min(viewLo, v);
            viewHi = glm::max(viewHi, v);
            const fc::Vec4 clip = viewProj * world;
            if (clip.w > 0.05f)
                part.add(Vec2((clip.x / clip.w * 0.5f + 0.5f) * kWidth, (clip.y / clip.w * 0.5f + 0.5f) * kHeight));
        }
        // A part within reach of the lens, inside the cone the picture covers. The box around the
        // part's corners is a quick first test; a long thin part (a beam) turned across the view
        // fills much less of it, so points through the part itself decide.
        auto withinReach = [&](const Vec3& v) {
            return v.z < kLensClearance && v.z > -0.05f && std::abs(v.x) < std::max(v.z, 0.05f) * tanX &&
                   std::abs(v.y) < std::max(v.z, 0.05f) * tanY;
        };
        if (viewLo.z < kLensClearance && viewHi.z > 0) {
            constexpr int kSteps = 6;
            for (int i = 0; i <= kSteps; ++i)
                for (int j = 0; j <= kSteps; ++j)
                    for (int k = 0; k <= kSteps; ++k) {
                        const Vec3 local = glm::mix(lo, hi, Vec3(i, j, k) / static_cast<float>(kSteps));
                        const Vec3 v(toLens * (model * fc::Vec4(local, 1)));
                        if (withinReach(v) && std::max(v.z, 0.0f) < shot.nearest) {
                            shot.nearest = std::max(v.z, 0.0f);
                            shot.nearestPart = m;
                        }
                    }
        }
        shot.unclamped.add(part);
        const Rect seen = part.clampedToScreen();
        if (!seen.isEmpty()) shot.parts.push_back(seen);
    }
    return shot;
}

// Share of `area` covered by the parts' boxes, sampled every 4 pixels.
float coverage(const Shot& shot, const Rect& area) {
    int in = 0, all = 0;
    for (float y = area.lo.y + 2; y < area.hi.y; y += 4)
        for (float x = area.lo.x + 2; x < area.hi.x; x += 4, ++all)
            in += std::any_of(shot.parts.begin(), shot.parts.end(), [&](const Rect& r) { return r.contains({x, y}); });
    return all ? static_cast<float>(in) / static_cast<float>(all) : 0;
}

// The world and its checks.
class Framing {
public:
    explicit Framing(fc::World& w) : world_(w) {}

    // The mesh renderers of the fighter in `role`; `drawnOnly`: only those the window draws now.
    std::vector<fc::MeshRenderer*> fighter(int role, bool drawnOnly) const {
        std::vector<fc::MeshRenderer*> out;
        for (fc::GameObject* root : world_.roots())
            for (CharStatusScript* s : root->getComponentsInChildren<CharStatusScript>())
                if (s->StatusNumber == role)
                    for (fc::MeshRenderer* m : s->gameObject().getComponentsInChildren<fc::MeshRenderer>())
                        if (drawnOnly ? m->isDrawn() : m->isEnabled()) out.push_back(m);
        return out;
    }
    // The attack buttons' rectangles on the screen.
    std::vector<Rect> buttons() const {
        std::vector<Rect> out;
        for (const char* name : {"RedButton", "GreenButton", "YellowButton"}) {
            const fc::GameObject* o = world_.find(name);
            const fc::Widget* w = o ? o->getComponent<fc::Widget>() : nullptr;
            if (!w) {
                ADD_FAILURE() << "no attack button " << name;
                continue;
            }
            Rect r;
            r.add(w->screenCentre() - w->screenSize() * 0.5f);
            r.add(w->screenCentre() + w->screenSize() * 0.5f);
            out.push_back(r);
        }
        return out;
    }

    // No fighter near the lens in the picture, none over the attack buttons.
    void expectClear(const fc::Camera& lens, const std::vector<int>& roles, bool drawnOnly, bool buttonsUp) const {
        for (int role : roles) {
            const auto meshes = fighter(role, drawnOnly);
            if (meshes.empty()) continue;
            const Shot shot = shoot(lens, meshes);
            EXPECT_GE(shot.nearest, kLensClearance)
                << "role " << role << " comes " << shot.nearest << " m from the lens";
            if (!buttonsUp) continue;
            for (const Rect& b : buttons())
                EXPECT_LE(coverage(shot, b), kMostOfButtons)
                    << "role " << role << " covers the attack button at " << (b.lo.x + b.hi.x) / 2;
        }
    }
    // The subject stands in the picture: mostly on screen, its middle well inside, big enough to read.
    void expectInPicture(const fc::Camera& lens, int role, bool drawnOnly) const {
        const auto meshes = fighter(role, drawnOnly);
        ASSERT_FALSE(meshes.empty()) << "no fighter in role " << role;
        const Shot shot = shoot(lens, meshes);
        const Rect whole = shot.unclamped, seen = whole.clampedToScreen();
        ASSERT_FALSE(seen.isEmpty()) << "role " << role << " is out of the picture";
        const Vec2 middle = (whole.lo + whole.hi) * 0.5f;
        EXPECT_TRUE(middle.x > kWidth * 0.08f && middle.x < kWidth * 0.92f && middle.y > kHeight * 0.08f &&
                    middle.y < kHeight * 0.92f)
            << "role " << role << " stands at the edge, its middle at " << middle.x << ", " << middle.y;
        EXPECT_GE(seen.area() / whole.area(), 0.6f) << "role " << role << " is mostly out of the picture";
        EXPECT_GE(seen.hi.y - seen.lo.y, kHeight * 0.15f) << "role " << role << " is a speck";
    }

    [[nodiscard]] const fc::World& world() const { return world_; }

private:
    fc::World& world_;
};

// The camera of a view: on the view's object or on its lens below it.
const fc::Camera* lensOf(fc::World& w, const std::string& view) {
    fc::GameObject* o = w.find(view);
    const fc::Camera* c = o ? o->getComponentInChildren<fc::Camera>(true) : nullptr;
    if (!c) ADD_FAILURE() << "no lens for " << view;
    return c;
}

// Puts an animated view's lens at each key of its clip and halfway between keys, in turn.
// `check` is called with the time into the clip.
template <typename Check>
void alongClip(fc::GameObject& view, Check check) {
    const auto* animator = view.getComponent<fc::Animator>();
    ASSERT_TRUE(animator && animator->controller);
    const fc::Clip* clip = animator->controller->clip(animator->controller->defaultState);
    ASSERT_TRUE(clip && !clip->tracks.empty());
    for (const fc::Track& track : clip->tracks) {
        fc::GameObject* lens = view.findChild(track.child);
        ASSERT_NE(lens, nullptr) << track.child;
        const Vec3 restPosition = lens->transform().localPosition;
        const fc::Quat restRotation = lens->transform().localRotation;
        for (std::size_t k = 0; k < track.keys.size(); ++k)
            for (float half : {0.0f, 0.5f}) {
                if (half > 0 && k + 1 == track.keys.size()) continue;
                const fc::Keyframe& a = track.keys[k];
                const fc::Keyframe& b = half > 0 ? track.keys[k + 1] : a;
                lens->transform().localPosition = glm::mix(a.position, b.position, half);
                lens->transform().localRotation =
                    glm::slerp(fc::eulerDegrees(a.rotation.x, a.rotation.y, a.rotation.z),
                               fc::eulerDegrees(b.rotation.x, b.rotation.y, b.rotation.z), half);
                const float time = a.time + (b.time - a.time) * half;
                SCOPED_TRACE("at " + std::to_string(time) + " s of the clip");
                check(time);
            }
        lens->transform().localPosition = restPosition;
        lens->transform().localRotation = restRotation;
    }
}

class CameraControl : public WorldTest {};

// The views of the battle, each with what it is about (1 main hero, 2 partner, 3 enemy) and
// whether the attack buttons can be up while it shows.
struct ViewRow {
    const char* view;
    std::vector<int> subjects;
    bool buttonsUp;
};
const ViewRow kBattleViews[] = {
    {"CameraOne", {1, 3}, true},      {"CameraTwo", {2}, false},     {"RegAttackCam", {1}, false},
    {"SpCamPlayer", {1}, false},      {"SpCamEnemy", {3}, false},    {"SpPartnerCam", {2}, false},
    {"PartnerStillCam", {2}, false},  {"EnemyTrackCam", {3}, false}, {"PlayerAsTargetCam", {1}, true},
    {"EnemyAsTargetCam", {3}, false}, {"ComboView1", {1}, true},     {"ComboView2", {1}, true},
    {"ComboView3", {1}, true},
};

}   // namespace

// Teams of the smallest and the grandest fighters, with a second enemy waiting behind the first:
// each view at rest (an animated one along its clip), the fighters on their battle places (for
// the intro, on the intro's marks).
TEST_F(CameraControl, EveryBattleViewFramesItsSubjectClearOfTheLensAndTheButtons) {
    const std::vector<int> teams[] = {{1, 0, 2, 3}, {34, 9, 33, 30}};
    for (const auto& team : teams) {
        SCOPED_TRACE("team " + std::to_string(team[0]) + "," + std::to_string(team[1]) + "," + std::to_string(team[2]) +
                     "," + std::to_string(team[3]));
        world = std::make_unique<fc::World>(settings());
        content::buildScene(*world);
        world->begin();
        content::requestBattle(*world, team);
        // The intro: every fighter on its intro mark, the waiting second enemy among them; the
        // sweep ends on all of them. Then the battle starts on the main view.
        Framing framing(*world);
        fc::GameObject& intro = *world->find("IntroCam");
        const fc::Camera* introLens = lensOf(*world, "IntroCam");
        ASSERT_NE(introLens, nullptr);
        bool introShown = false, endSeen = false;
        for (int f = 0; f < 30 * 20 && !(introShown && !intro.activeSelf()); ++f) {
            frames(1);
            if (!intro.activeSelf()) continue;
            introShown = true;
            SCOPED_TRACE("IntroCam at frame " + std::to_string(world->frameCount()));
            framing.expectClear(*introLens, {1, 2, 3, 4}, true, false);
            // the last frames of the sweep, before the cover comes down for the hand-over
            if (!endSeen && intro.getComponent<fc::Animator>()->normalizedTime() >= 0.95f) {
                endSeen = true;
                for (int role : {1, 2, 3, 4}) framing.expectInPicture(*introLens, role, true);
            }
        }
        ASSERT_TRUE(introShown && !intro.activeSelf()) << "the intro never ended";
        EXPECT_TRUE(endSeen) << "the intro's sweep never reached its end";

        for (const ViewRow& row : kBattleViews) {
            SCOPED_TRACE(row.view);
            fc::GameObject& view = *world->find(row.view);
            const fc::Camera* found = lensOf(*world, row.view);
            if (!found) continue;
            const fc::Camera& lens = *found;
            auto check = [&](float) {
                framing.expectClear(lens, {1, 2, 3}, false, row.buttonsUp);
                for (int role : row.subjects) framing.expectInPicture(lens, role, false);
            };
            if (view.getComponent<fc::Animator>()) alongClip(view, check);
            else check(0);
        }

        expectNoContentFaults();
    }
}

bool anyPressable(fc::World& w) {
    for (const char* name : {"RedButton", "GreenButton", "YellowButton"})
        if (const fc::GameObject* o = w.find(name))
            if (const auto* b = o->getComponent<fc::Button>(); b && b->takesTaps()) return true;
    return false;
}

// The view a lens belongs to: its root's name ("<view>.Lens" sits under "<view>"), or its own.
std::string viewOf(const fc::Camera& lens) {
    const fc::GameObject& o = lens.gameObject();
    return o.transform().parent() && o.name.find(".Lens") != std::string::npos ? o.transform().parent()->name : o.name;
}

// What each view that shows during play is about, by role, and whether the view is about those
// fighters only (a target view, a close-up: they are drawn while it shows) or also shows them
// while something else takes the stage (the hero's special view during the enemy's special taunt,
// with the hero hidden). The intro's sweep passes over the stage and is held to its end.
struct Subjects {
    std::vector<int> roles;
    bool alwaysDrawn;
};
const std::map<std::string, Subjects>& subjectsOfViews() {
    static const std::map<std::string, Subjects> subjects{
        {"CameraOne", {{1, 3}, false}},    {"CameraTwo", {{2}, false}},       {"RegAttackCam", {{1}, false}},
        {"SpCamPlayer", {{1}, false}},     {"SpCamEnemy", {{3}, true}},       {"SpPartnerCam", {{2}, false}},
        {"PartnerStillCam", {{2}, false}}, {"EnemyTrackCam", {{3}, true}},    {"PlayerAsTargetCam", {{1}, true}},
        {"EnemyAsTargetCam", {{3}, true}}, {"ComboView1", {{1}, false}},      {"ComboView2", {{1}, false}},
        {"ComboView3", {{1}, false}},      {"SelectionCam", {{5, 6}, false}}, {"IntroCam", {{1, 2, 3, 4}, false}},
    };
    return subjects;
}

// Where a ray from `from` along `dir` (unit) first meets the part's box, in metres; < 0: never.
float rayHitsPart(const fc::MeshRenderer& m, const Vec3& from, const Vec3& dir) {
    const auto& [lo, hi] = primitiveBounds()[static_cast<std::size_t>(m.shape)];
    const glm::mat4 toLocal = glm::inverse(m.transform().worldMatrix());
    const Vec3 o(toLocal * fc::Vec4(from, 1)), d(toLocal * fc::Vec4(dir, 0));
    float t0 = 0, t1 = 1e9f;
    for (int a = 0; a < 3; ++a) {
        if (std::abs(d[a]) < 1e-8f) {
            if (o[a] < lo[a] || o[a] > hi[a]) return -1;
            continue;
        }
        float ta = (lo[a] - o[a]) / d[a], tb = (hi[a] - o[a]) / d[a];
        if (ta > tb) std::swap(ta, tb);
        t0 = std::max(t0, ta);
        t1 = std::min(t1, tb);
        if (t0 > t1) return -1;
    }
    return t0;   // the map into the part's space is affine: the ray's parameter is its world length
}

const fc::Animator* animatorOf(const std::vector<fc::MeshRenderer*>& meshes) {
    for (const fc::MeshRenderer* m : meshes)
        if (const auto* a = m->gameObject().getComponentInParent<fc::Animator>()) return a;
    return nullptr;
}
std::string stateOf(const std::vector<fc::MeshRenderer*>& meshes) {
    const fc::Animator* a = animatorOf(meshes);
    return a ? a->currentState() : "?";
}

// Whether a mesh is a part of a fighter's body (of any character's model), not a beam, weapon or
// glow it carries: a beam may well cross the head it hits.
bool isBodyPart(const fc::MeshRenderer& m) {
    static const std::set<std::string> names = [] {
        std::set<std::string> all;
        for (int pick = 0; pick < content::kCharacterCount; ++pick)
            for (const content::ModelPart& part : content::characterModel(pick).parts) all.insert(part.name);
        return all;
    }();
    return names.count(m.gameObject().name) > 0;
}

// What is wrong with a subject's head in the picture, if anything: out of the picture (less than
// nine tenths of its box on the screen) or behind another fighter's body, on the line from the
// lens to its middle.
std::string headFault(const fc::Camera& lens, const fc::MeshRenderer& head, int role,
                      const std::map<int, std::vector<fc::MeshRenderer*>>& drawn) {
    const Shot shot = shoot(lens, {const_cast<fc::MeshRenderer*>(&head)});
    const Rect whole = shot.unclamped, seen = whole.clampedToScreen();
    const float share = whole.isEmpty() ? 0 : seen.area() / whole.area();
    if (share < 0.9f) return std::to_string(share) + " of the head in the picture";
    const Vec3 eye = lens.transform().position();
    const Vec3 middle(head.transform().worldMatrix() * fc::Vec4(0, 0, 0, 1));
    const float reach = glm::length(middle - eye);
    const Vec3 along = (middle - eye) / reach;
    for (const auto& [other, meshes] : drawn) {
        if (other == role) continue;
        for (const fc::MeshRenderer* m : meshes)
            if (const float t = isBodyPart(*m) ? rayHitsPart(*m, eye, along) : -1; t >= 0 && t < reach - 0.3f)
                return "the head is behind role " + std::to_string(other) + "'s " + m->gameObject().name;
    }
    return {};
}

struct Game {
    std::vector<int> team;   // main hero, partner, enemies; empty: from start-up through the screens
    std::uint64_t seed;
    int seconds;
};

// A head may pass out of the picture or behind someone for a moment (a kick swung across, a
// dummy sliding past); longer than this it is a fault.
constexpr int kMomentFrames = 6;
// Frames a subject of a view about it may go undrawn: the battle's show and hide requests and the
// cut come in the same frame but may be acted on a frame apart.
constexpr int kCutFrames = 2;

// Plays games in the authored scene through the autoplayer and checks every frame the window
// would draw through whatever view is up.
class PlayChecks {
public:
    void play(const Game& game) {
        std::unique_ptr<fc::World> world = frontend::makeGameWorld(game.seed, true);
        if (!game.team.empty()) content::requestBattle(*world, game.team);
        frontend::Autoplayer player(game.seed);
        player.playScreens(true);
        Framing framing(*world);
        const fc::GameObject* buttons = world->find("Playing3Button");
        ASSERT_NE(buttons, nullptr);
        std::string team;
        for (int p : game.team) team += (team.empty() ? "" : ",") + std::to_string(p);
        runs_.clear();
        std::string lastView;
        for (int f = 0; f < 30 * game.seconds; ++f) {
            if (auto e = player.decide(*world)) world->input().queueTap(e->position);
            world->frame(frontend::kFrameTime);
            const fc::Camera* lens = frontend::gatherScene(*world).camera;
            if (!lens) continue;
            const std::string view = viewOf(*lens);
            if (view != lastView) runs_.clear();
            lastView = view;
            ++framesPerView[view];
            const std::string at = ", playState " + std::to_string(PlayerTurnScript::playState.get()) + ", team " +
                                   (team.empty() ? "from start-up" : team) + ", seed " + std::to_string(game.seed) +
                                   ", frame " + std::to_string(world->frameCount());
            std::map<int, std::vector<fc::MeshRenderer*>> drawn;
            for (int role = 1; role <= 6; ++role) drawn[role] = framing.fighter(role, true);
            checkClearance(framing, *lens, view, drawn, buttons->activeInHierarchy() && anyPressable(*world), at);
            checkSubjects(framing, *lens, view, drawn, at);
        }
        EXPECT_EQ(world->log().contentFaultCount(), 0) << "content faults in team " << team << ", seed " << game.seed;
    }
    std::map<std::string, int> framesPerView;
    std::map<std::string, std::string> faults;   // one line per view, role and kind, first seen

private:
    void checkClearance(const Framing& framing, const fc::Camera& lens, const std::string& view,
                        const std::map<int, std::vector<fc::MeshRenderer*>>& drawn, bool buttonsUp,
                        const std::string& at) {
        for (const auto& [role, meshes] : drawn) {
            if (meshes.empty()) continue;
            const Shot shot = shoot(lens, meshes);
            const std::string where = view + ", role " + std::to_string(role) + at;
            if (shot.nearest < kLensClearance)
                note(view, role, "lens",
                     where + ": " + std::to_string(shot.nearest) + " m from the lens (" +
                         shot.nearestPart->gameObject().name + ", " + stateOf(meshes) + ")");
            if (!buttonsUp) continue;
            for (const Rect& b : framing.buttons())
                if (const float c = coverage(shot, b); c > kMostOfButtons)
                    note(view, role, "buttons",
                         where + ": covers " + std::to_string(c) + " of the button at " +
                             std::to_string((b.lo.x + b.hi.x) / 2));
        }
    }
    void checkSubjects(const Framing& framing, const fc::Camera& lens, const std::string& view,
                       std::map<int, std::vector<fc::MeshRenderer*>>& drawn, const std::string& at) {
        const auto found = subjectsOfViews().find(view);
        if (found == subjectsOfViews().end()) return;
        if (view == "SelectionCam") {   // a fusion slides the partner's dummy into the main hero's on purpose
            const fc::GameObject* hub = framing.world().find("SelectionCam");
            const auto* script = hub ? hub->getComponent<SelectionCamScript>() : nullptr;
            if (script && script->isMerging()) return;
        }
        if (view == "IntroCam") {   // its sweep ends on every fighter; the cover comes down for the hand-over
            const auto* sweep = lens.gameObject().getComponentInParent<fc::Animator>();
            const fc::GameObject* cover = framing.world().find("CanvasClosing");
            if (!sweep || sweep->normalizedTime() < 0.95f || (cover && cover->activeInHierarchy())) return;
        }
        for (int role : found->second.roles) {
            const std::vector<fc::MeshRenderer*>& meshes = drawn[role];
            const std::string where = view + ", role " + std::to_string(role) + at + " (" + stateOf(meshes) + ")";
            const fc::MeshRenderer* head = nullptr;
            for (const fc::MeshRenderer* m : meshes)
                if (m->gameObject().name == "HeadMesh") head = m;
            int& undrawn = runs_[-role];
            undrawn = !head && found->second.alwaysDrawn && !framing.fighter(role, false).empty() ? undrawn + 1 : 0;
            if (undrawn > kCutFrames) note(view, role, "hidden", where + ": not drawn in a view about it");
            if (!head) continue;
            // the replacement enemy drops in from above the picture
            const fc::Animator* animator = animatorOf(meshes);
            if (animator && animator->currentState() == "newEnter" && animator->normalizedTime() < 0.45f) continue;
            const std::string fault = headFault(lens, *head, role, drawn);
            int& run = runs_[role];
            run = fault.empty() ? 0 : run + 1;
            if (run > kMomentFrames) note(view, role, "head", where + ": " + fault);
        }
    }
    void note(const std::string& view, int role, const std::string& kind, const std::string& line) {
        faults.try_emplace(view + " role " + std::to_string(role) + " " + kind, line);
    }
    // frames in a row each subject's head has been out of sight (by role), or the subject of a view
    // about it not drawn (by minus the role)
    std::map<int, int> runs_;
};

// Whole games as a person plays them, from the battle named on through the win or loss, the card
// draw, the selection screens and the next battles, and games from start-up through the screens
// with their fusions: two-enemy battles, fused and third forms, winged heroes and enemies in both
// enemy slots. Whatever view is up (announcements, combo views, specials, finishing blows, the
// intro), every fighter the window draws stays clear of the lens, none covers the attack buttons
// while they are up, and the heads of what the view is about are in the picture.
TEST_F(CameraControl, AutoplayedGamesFrameEveryViewClearOfTheLensWithItsSubjectsHeadsInThePicture) {
    const Game games[] = {
        {{4, 5, 6, 7}, 3, 400},
        {{4, 5, 6, 7}, 8, 400},
        {{31, 9, 27, 33}, 5, 400},
        {{21, 8, 26, 34}, 11, 400},
        {{5, 0, 14, 24}, 2, 400},
        {{30, 9, 31, 29}, 7, 400},
        {{23, 6, 16, 22}, 12, 400},
        {{12, 9, 32, 25}, 13, 400},
        {{}, 1, 600},
        {{}, 4, 600},
    };
    PlayChecks checks;
    for (const Game& g : games) checks.play(g);
    for (const auto& [key, line] : checks.faults) ADD_FAILURE() << line;
    std::string seen;
    for (const auto& [view, n] : checks.framesPerView) seen += view + " " + std::to_string(n) + "  ";
    for (const auto& [view, subjects] : subjectsOfViews())
        EXPECT_GT(checks.framesPerView[view], 0) << view << " never came up; seen: " << seen;
}

// The gallery's view of every character on the turntable, the grandest fused forms included.
TEST_F(CameraControl, GalleryViewFramesEveryCharacterOnTheTurntable) {
    content::buildScene(*world);
    world->begin();
    frames(10);
    world->find("ViewerCam")->setActive(true);
    frames(2);
    const fc::Camera* lens = lensOf(*world, "ViewerCam");
    ASSERT_NE(lens, nullptr);
    fc::GameObject& turntable = *world->find("ViewerTurntable");
    for (int slot = 1; slot <= SpawnerViewer::kSlotCount; ++slot) {
        SCOPED_TRACE("gallery slot " + std::to_string(slot));
        // what the character's button does, whichever page is showing and whatever is unlocked
        for (auto& pressed : world->find("GalleryButton" + std::to_string(slot))->getComponent<fc::Button>()->onClick)
            pressed();
        frames(20);
        std::vector<fc::MeshRenderer*> character;
        for (fc::MeshRenderer* m : turntable.getComponentsInChildren<fc::MeshRenderer>())
            if (m->isDrawn() && m->gameObject().name.rfind("ViewerRotator", 0) != 0) character.push_back(m);
        ASSERT_FALSE(character.empty());
        const Shot shot = shoot(*lens, character);
        EXPECT_GE(shot.nearest, kLensClearance);
        const Rect whole = shot.unclamped, seen = whole.clampedToScreen();
        EXPECT_GE(seen.area() / whole.area(), 0.95f) << "the character is cut by the picture's edge";
        EXPECT_GE(seen.hi.y - seen.lo.y, kHeight * 0.3f) << "the character is small in the gallery";
    }
    expectNoContentFaults();
}
