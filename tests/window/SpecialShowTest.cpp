// Specials mid-show in the window: played in the authored battle, their beams, rays, weapons,
// projectiles and glows are drawn in their colours, and every member's show has a shape of its
// own, told from every other's with the colours turned off (a contact sheet of the sixteen at
// their charge, mid-beam and impact). The pictures are written next to the other window tests'
// pictures.
#include <array>
#include <cstdio>
#include <iterator>
#include <string>
#include <tuple>

// the GL prototypes before the window library's header brings in its own
#include "frontend/window/Gl.h"

#include "GlTest.h"
#include "battle/PlayerTurnScript.h"
#include "content/SpecialMoments.h"
#include "frontend/window/SceneRenderer.h"
#include "staging/CameraControl.h"
#include "staging/PrefabSpaceScript.h"
#include "staging/StageDestroy.h"

namespace {

using PT = PlayerTurnScript;

class SpecialShow : public Renderer {
protected:
    // Starts a battle of `picks`, plays the special of the fighter in `role` (1 hero, 2 partner,
    // 3 enemy) and runs `framesIn` frames of it.
    void playSpecial(const std::vector<int>& picks, int role, int framesIn) {
        content::buildScene(*world);
        world->begin();
        content::requestBattle(*world, picks);
        for (int f = 0;
             f < 30 * 12 && !(PT::Gamestarted && PT::mainAnim.get() && PT::partnerAnim.get() && PT::enemyAnim.get());
             ++f)
            frames(1);
        if (fc::GameObject* close = world->find("CloseWhatsNewButton"))
            if (auto* b = close->getComponent<fc::Button>(); b && b->isVisible())
                world->input().queueTap(b->screenCentre());
        frames(2);
        if (role == 2) PT::partnerMeshEnabled = true;
        fc::Animator* who = role == 1   ? PT::mainAnim.get().get()
                            : role == 2 ? PT::partnerAnim.get().get()
                                        : PT::enemyAnim.get().get();
        ASSERT_NE(who, nullptr);
        who->play("Special");
        frames(framesIn - 1);
    }
    // Share of the screen drawn in `hue` by the visible meshes whose name starts with `prefix`.
    bool drawsMesh(const char* prefix) {
        for (fc::MeshRenderer* m : frontend::gatherScene(*world).meshes)
            if (m->gameObject().name.rfind(prefix, 0) == 0 && m->isDrawn()) return true;
        return false;
    }
    double screenShare(fc::Vec3 hue) {
        int in = 0, all = 0;
        for (int y = 0; y < 720; y += 4)
            for (int x = 0; x < 1280; x += 4, ++all) in += sameHue(pixelAt(picture, x, y), hue);
        return static_cast<double>(in) / all;
    }
    void snap(const char* name) {
        picture = draw();
        frontend::writePng(::testing::TempDir() + name, picture);
    }
};

struct Show {
    const char* name;
    std::vector<int> picks;
    int role;
    int framesIn;       // into the clip
    const char* mesh;   // a mesh of the show that is drawn then
    fc::Vec3 hue;       // its colour
};

TEST_F(SpecialShow, SpecialsShowTheirBeamsRaysWeaponsAndGlowsMidShow) {
    const Show shows[] = {
        {"special_beam.png", {0, 1, 2}, 1, 80, "SpeciumBeamCore", {0.55f, 0.85f, 1.0f}},
        {"special_fire_beam.png", {10, 1, 2}, 1, 66, "FireJackBeam", {1.0f, 0.45f, 0.05f}},
        {"special_rocket.png", {2, 1, 3}, 1, 70, "GoreRocketCore", {1.0f, 0.5f, 0.1f}},
        {"special_blasters.png", {12, 1, 2}, 1, 70, "GunBlasterBody", {0.75f, 0.8f, 0.9f}},
        {"special_assist.png", {1, 8, 2}, 2, 60, "HealAuraShell", {0.3f, 1.0f, 0.45f}},
        {"special_assist_heal.png", {1, 8, 2}, 2, 150, "HealGlowRing", {0.5f, 1.0f, 0.6f}},
        {"special_bazooka.png", {2, 1, 3}, 1, 45, "GoreBazookaTube", {0.45f, 0.55f, 0.4f}},
    };
    for (const Show& s : shows) {
        SCOPED_TRACE(s.name);
        TearDown();
        SetUp();
        playSpecial(s.picks, s.role, s.framesIn);
        snap(s.name);
        EXPECT_TRUE(drawsMesh(s.mesh)) << s.mesh << " is not drawn";
        EXPECT_GT(screenShare(s.hue), 0.0005) << "its colour is not on the screen";
    }
}

// ---- every member's show, told apart by its shape alone

// One hero of each special-move member, in the members' order.
struct MemberHero {
    const char* member;
    int pick;
};
constexpr MemberHero kMemberHeroes[] = {
    {"Plain", 0},  {"Gore", 2},   {"Hell", 6},       {"Parker", 4}, {"Thanks", 7}, {"N3", 11},
    {"Ginga", 34}, {"Orb", 33},   {"InsectBot", 32}, {"Iron", 5},   {"Zedd", 28},  {"FJ", 1},
    {"XJ", 17},    {"Prime", 24}, {"GunDart", 3},    {"CG", 25},
};
constexpr int kMembers = static_cast<int>(std::size(kMemberHeroes));
constexpr int kMoments = 3;                 // charge, mid-beam, impact
constexpr int kViewW = 320, kViewH = 180;   // each moment's picture
constexpr int kCell = 8;                    // silhouettes in cells of kCell x kCell pixels
constexpr int kCellsW = kViewW / kCell, kCellsH = kViewH / kCell;
constexpr float kFull = 0.5f;   // a cell this bright in grey (0..1) counts in full
// How far apart two members' shows are: at each moment, the share of the two greyscale
// silhouettes that is not common to both (1 - sum of the cells' smaller greys / sum of the larger),
// averaged over the three moments. Each pair must be at least kApart apart. When eight of the
// specials drew the same straight bar from the hands to the enemy, differing by colour, seven of
// them came out closer than that to another of the eight (six pairs, from 0.30 for the orb's and
// the insect's to 0.48 for the plain and the hell specials); only the iron special's kept further
// off, by its missiles and its crack.
constexpr double kApart = 0.50;

// The three moments of a member's clip: the charge as its beam (or ray, or shot) comes on, the
// beam on its way, halfway to the hit, and the impact as the hit lands.
std::array<float, kMoments> momentsOf(int pick) {
    float hit = 0.5f, release = -1;
    for (const content::SpecialCue& c : content::specialCues(pick)) {
        const std::string op = c.operation;
        if (op == "SpecialHit") hit = c.at;
        if (release < 0 && (op == "BeamOn" || op == "N3BeamOn" || op == "RayOn" || op == "BeamGo")) release = c.at;
    }
    if (release < 0 || release >= hit) release = hit - 0.15f;
    return {release + 0.03f, (release + hit) / 2, hit - 0.01f};
}

class EffectsOnlyView {
public:
    EffectsOnlyView() {
        ok_ = scene_.init();
        glGenFramebuffers(1, &fbo_);
        glGenRenderbuffers(1, &color_);
        glGenRenderbuffers(1, &depth_);
        glBindRenderbuffer(GL_RENDERBUFFER, color_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, kViewW, kViewH);
        glBindRenderbuffer(GL_RENDERBUFFER, depth_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, kViewW, kViewH);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
        ok_ = ok_ && glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    ~EffectsOnlyView() {
        glDeleteFramebuffers(1, &fbo_);
        glDeleteRenderbuffers(1, &color_);
        glDeleteRenderbuffers(1, &depth_);
    }
    EffectsOnlyView(const EffectsOnlyView&) = delete;
    EffectsOnlyView& operator=(const EffectsOnlyView&) = delete;
    [[nodiscard]] bool ok() const { return ok_; }

    // The game's camera on black, with only what glows (the specials' effects: their meshes give
    // off light, the fighters do not; of the stage only its sky does, and it is left out) and the
    // particles. Drawn every frame of the show so the particles run as they do in the game.
    frontend::Picture draw(const fc::World& world) {
        frontend::SceneContents contents = frontend::gatherScene(world);
        std::erase_if(contents.meshes, [](fc::MeshRenderer* m) {
            return !m->material || fc::Vec3(m->material->emission) == fc::Vec3(0) ||
                   m->gameObject().getComponentInParent<StageDestroy>() != nullptr;
        });
        glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
        glViewport(0, 0, kViewW, kViewH);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        scene_.draw(world, contents, kViewW, kViewH);
        frontend::Picture p;
        p.width = kViewW;
        p.height = kViewH;
        std::vector<std::uint8_t> rgba(static_cast<std::size_t>(kViewW) * kViewH * 4);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, kViewW, kViewH, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        p.rgb.resize(static_cast<std::size_t>(kViewW) * kViewH * 3);
        for (int y = 0; y < kViewH; ++y)
            for (int x = 0; x < kViewW; ++x)
                for (int c = 0; c < 3; ++c)
                    p.rgb[(static_cast<std::size_t>(y) * kViewW + x) * 3 + c] =
                        rgba[(static_cast<std::size_t>(kViewH - 1 - y) * kViewW + x) * 4 + c];
        return p;
    }

private:
    frontend::SceneRenderer scene_;
    GLuint fbo_ = 0, color_ = 0, depth_ = 0;
    bool ok_ = false;
};

// Whether a point of the stage is inside the active camera's picture, clear of its edges.
bool inPicture(const fc::World& world, fc::Vec3 point) {
    const fc::Camera* camera = frontend::gatherScene(world).camera;
    if (!camera) return false;
    const fc::Vec4 clip = frontend::cameraViewProjection(*camera, 1280.0f / 720) * fc::Vec4(point, 1);
    return clip.w > 0 && std::abs(clip.x / clip.w) < 0.95f && std::abs(clip.y / clip.w) < 0.95f;
}

using Silhouette = std::vector<float>;   // grey per cell, 0..1

Silhouette silhouette(const frontend::Picture& p) {
    Silhouette cells(static_cast<std::size_t>(kCellsW) * kCellsH);
    for (int cy = 0; cy < kCellsH; ++cy)
        for (int cx = 0; cx < kCellsW; ++cx) {
            float grey = 0;
            for (int y = cy * kCell; y < (cy + 1) * kCell; ++y)
                for (int x = cx * kCell; x < (cx + 1) * kCell; ++x) {
                    const fc::Vec3 c = p.at(x, y);
                    grey += 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
                }
            cells[static_cast<std::size_t>(cy) * kCellsW + cx] = std::min(1.0f, grey / (kCell * kCell) / kFull);
        }
    return cells;
}

double apart(const Silhouette& a, const Silhouette& b) {
    double common = 0, either = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        common += std::min(a[i], b[i]);
        either += std::max(a[i], b[i]);
    }
    return either > 0 ? 1.0 - common / either : 0.0;
}

TEST_F(SpecialShow, EveryMemberHasItsOwnSilhouette) {
    // the contact sheet: a row per member, its charge, mid-beam and impact side by side
    frontend::Picture sheet;
    sheet.width = kViewW * kMoments;
    sheet.height = kViewH * kMembers;
    sheet.rgb.assign(static_cast<std::size_t>(sheet.width) * sheet.height * 3, 0);
    std::array<std::array<Silhouette, kMoments>, kMembers> shapes;
    for (int m = 0; m < kMembers; ++m) {
        const MemberHero& hero = kMemberHeroes[m];
        SCOPED_TRACE(hero.member);
        TearDown();
        SetUp();
        EffectsOnlyView view;
        ASSERT_TRUE(view.ok());
        playSpecial({hero.pick, 8, hero.pick == 2 ? 3 : 2}, 1, 1);
        CameraControl::attCamOn = true;   // the hero's special is seen through its attack view
        CameraControl::camChangeNow = true;
        frames(1);
        fc::Animator* who = PT::mainAnim.get().get();
        ASSERT_NE(who, nullptr);
        const std::array<float, kMoments> at = momentsOf(hero.pick);
        for (int k = 0; k < kMoments; ++k) {
            frontend::Picture p = view.draw(*world);
            for (int f = 0; f < 30 * 6 && who->normalizedTime() < at[k]; ++f) {
                frames(1);
                p = view.draw(*world);
            }
            shapes[m][k] = silhouette(p);
            // the view shows where the show starts and where it lands
            for (const fc::GameObject* place :
                 {&PT::mainAnim.get()->gameObject(), PrefabSpaceScript::enemyPlace.get().get()}) {
                if (!place) continue;
                EXPECT_TRUE(inPicture(*world, place->transform().position() + fc::Vec3(0, 1, 0)))
                    << place->name << " is out of the picture at moment " << k;
            }
            for (int y = 0; y < kViewH; ++y)
                std::copy_n(&p.rgb[static_cast<std::size_t>(y) * kViewW * 3], kViewW * 3,
                            &sheet.rgb[(static_cast<std::size_t>(m * kViewH + y) * sheet.width + k * kViewW) * 3]);
        }
    }
    const std::string path = ::testing::TempDir() + "special_show_sheet.png";
    frontend::writePng(path, sheet);
    std::printf("contact sheet: %s (rows: ", path.c_str());
    for (const MemberHero& h : kMemberHeroes) std::printf("%s ", h.member);
    std::printf("; columns: charge, mid-beam, impact)\n");
    std::vector<std::tuple<double, int, int>> pairs;
    for (int a = 0; a < kMembers; ++a)
        for (int b = a + 1; b < kMembers; ++b) {
            double d = 0;
            for (int k = 0; k < kMoments; ++k) d += apart(shapes[a][k], shapes[b][k]) / kMoments;
            pairs.emplace_back(d, a, b);
            EXPECT_GE(d, kApart) << kMemberHeroes[a].member << " and " << kMemberHeroes[b].member
                                 << " look alike: their silhouettes are only " << d << " apart";
        }
    std::sort(pairs.begin(), pairs.end());
    std::printf("closest pairs (at least %.2f apart asked):", kApart);
    for (std::size_t i = 0; i < 5; ++i) {
        const auto& [d, a, b] = pairs[i];
        std::printf(" %s/%s %.3f", kMemberHeroes[a].member, kMemberHeroes[b].member, d);
    }
    std::printf("\n");
}

}   // namespace
