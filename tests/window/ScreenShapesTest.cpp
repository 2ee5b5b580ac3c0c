// The scene fills the screen whatever its shape, from 4:3 to a 21:9 phone: no camera in play looks
// past the scenery into the empty clear colour behind it. While the test draws, the camera clears
// to a colour the game never draws (magenta), so a pixel of that hue left in the picture, under
// the UI as a person sees it, is one the scene did not fill. The worst picture of each view and
// shape is written beside the test's other output.
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "GlTest.h"
#include "content/ViewerContent.h"
#include "frontend/runner/Autoplayer.h"
#include "frontend/runner/HeadlessRunner.h"
#include "platform/Templates.h"
#include "viewer/ViewerStageSpawner.h"

namespace {

constexpr fc::Vec4 kUnfilled{1, 0, 1, 1};
// The share of a picture the scene may leave unfilled: a sliver where a shaking view's edge
// passes, not a band.
constexpr double kMostUnfilled = 0.005;
// The start-up brings the selection screens' backdrop up over its first seconds.
constexpr int kStartUpFrames = 30 * 5;
constexpr int kFramesBetweenLooks = 10;

struct ScreenShape {
    const char* name;
    int width, height;
};
// Small pictures of a 4:3 tablet, the reference 16:9, a 19.5:9 phone (844 x 390) and a 21:9 one.
constexpr ScreenShape kShapes[] = {{"4:3", 320, 240}, {"16:9", 427, 240}, {"19.5:9", 520, 240}, {"21:9", 560, 240}};

// The share of the picture's pixels in the clear colour's hue, however much the vignette or a
// see-through layer of the UI darkens them.
double unfilledShare(const frontend::Picture& p) {
    int unfilled = 0;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            const fc::Vec3 c = p.at(x, y);
            const float top = std::max(c.r, c.b);
            constexpr float kDark = 0.1f, kOff = 0.15f;
            unfilled += top > kDark && c.g < top * kOff && std::abs(c.r - c.b) < top * kOff;
        }
    return static_cast<double>(unfilled) / (p.width * p.height);
}

// The view a lens belongs to: the parent of a "<view>.Lens", else the lens's own object.
std::string viewOf(const fc::Camera& lens) {
    const fc::GameObject& o = lens.gameObject();
    return o.transform().parent() && o.name.find(".Lens") != std::string::npos ? o.transform().parent()->name : o.name;
}

}   // namespace

class ScreenShapes : public Renderer {
protected:
    // Draws the world as it stands at every shape, keeping each view's worst picture.
    void look(const std::string& moment) {
        const auto contents = frontend::gatherScene(*world);
        if (!contents.camera) return;
        contents.camera->background = kUnfilled;
        const std::string view = viewOf(*contents.camera);
        ++looks_[view];
        for (const ScreenShape& s : kShapes) {
            renderer->render(*world, s.width, s.height);
            const frontend::Picture p = renderer->readPicture();
            Worst& w = worst_[view + " at " + s.name];
            if (const double share = unfilledShare(p); share > w.share) {
                w = {share, moment};
                frontend::writePng(::testing::TempDir() + "unfilled_" + view + "_" + s.name + ".png", p);
            }
        }
    }
    void expectFilled(const std::vector<std::string>& views) {
        for (const auto& [key, w] : worst_)
            EXPECT_LE(w.share, kMostUnfilled)
                << key << ": " << w.share * 100 << "% of the picture unfilled at " << w.moment;
        std::string seen;
        for (const auto& [view, n] : looks_) seen += view + " " + std::to_string(n) + "  ";
        for (const std::string& view : views) EXPECT_GT(looks_[view], 0) << view << " never came up; seen: " << seen;
    }

private:
    struct Worst {
        double share = 0;
        std::string moment;
    };
    std::map<std::string, Worst> worst_;
    std::map<std::string, int> looks_;
};

// Battles on each of the three stages (the enemy's pick chooses it), and a game from start-up
// through the selection screens, a battle, the card draw and the next mission: every view that
// comes up, the intro's sweep, the combo, special and partner views and the enemy's turn among them.
TEST_F(ScreenShapes, AutoplayedGamesFillEveryShapeOfScreenWithTheScene) {
    struct Game {
        std::vector<int> team;   // empty: from start-up through the screens
        std::uint64_t seed;
        int seconds;
    };
    const Game games[] = {{{1, 2, 3}, 1, 120}, {{4, 5, 4}, 2, 120}, {{5, 0, 5}, 3, 120}, {{}, 4, 300}};
    for (const Game& g : games) {
        world.reset();   // the class-wide fields belong to one world at a time
        world = frontend::makeGameWorld(g.seed, false);
        if (!g.team.empty()) content::requestBattle(*world, g.team);
        frontend::Autoplayer player(g.seed);
        player.playScreens(true);
        for (int f = 1; f <= 30 * g.seconds; ++f) {
            if (auto e = player.decide(*world)) world->input().queueTap(e->position);
            world->frame(frontend::kFrameTime);
            if (f % kFramesBetweenLooks == 0 && (!g.team.empty() || f > kStartUpFrames))
                look("seed " + std::to_string(g.seed) + ", frame " + std::to_string(f));
        }
    }
    expectFilled({"IntroCam", "CameraOne", "CameraTwo", "ComboView1", "ComboView2", "SpCamPlayer", "SpCamEnemy",
                  "PartnerStillCam", "EnemyTrackCam", "PlayerAsTargetCam", "SelectionCam"});
}

// The gallery's turntable under its own camera.
TEST_F(ScreenShapes, GalleryFillsEveryShapeOfScreenWithTheScene) {
    content::buildScene(*world);
    world->begin();
    frames(kStartUpFrames);
    world->find("ViewerCam")->setActive(true);
    // the default stage, as the main-hero screen's greeting puts it there, and a character on it
    ViewerStageSpawner::StagePrefabX = fc::Templates::find(content::kViewerDefaultStage);
    ViewerStageSpawner::spawningViewerStage = true;
    for (auto& pressed : world->find("GalleryButton1")->getComponent<fc::Button>()->onClick) pressed();
    frames(30);
    for (int f = 0; f < 30 * 2; f += kFramesBetweenLooks) {
        frames(kFramesBetweenLooks);
        look("frame " + std::to_string(f) + " of the gallery");
    }
    expectFilled({"ViewerCam"});
}
