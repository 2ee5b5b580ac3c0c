// Specials mid-show in the window: played in the authored battle, their beams, rays, weapons,
// projectiles and glows are drawn in their colours. The pictures are written next to the other
// window tests' pictures. (Seven battles, each drawn once: about 3 s under software GL.)
#include <string>

#include "GlTest.h"
#include "battle/PlayerTurnScript.h"
#include "frontend/window/SceneRenderer.h"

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

}   // namespace
