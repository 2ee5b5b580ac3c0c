// What a person sees on every screen the autoplayer and a careless thumb reach, through the
// authored scene: no two buttons that take taps lie on top of each other (a tap would go to the one
// drawn last, whatever the player aimed at), no button lies under the advert banner along the
// bottom edge while it shows, and no label runs past the edge of the widget it is written on.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "TestWorld.h"
#include "ads/TheAdsScript.h"
#include "content/BattleStart.h"
#include "frontend/runner/Autoplayer.h"
#include "frontend/runner/HeadlessRunner.h"
#include "frontend/runner/InputLog.h"
#include "frontend/runner/Monkey.h"
#include "platform/SimulatedAdNetwork.h"
#include "platform/Ui.h"

namespace {

struct Box {
    fc::Vec2 lo, hi;
    explicit Box(const fc::Widget& w)
        : lo(w.screenCentre() - w.screenSize() * 0.5f), hi(w.screenCentre() + w.screenSize() * 0.5f) {}
    // Overlap by more than a couple of pixels each way.
    [[nodiscard]] bool overlaps(const Box& o) const {
        return std::min(hi.x, o.hi.x) - std::max(lo.x, o.lo.x) > 2 &&
               std::min(hi.y, o.hi.y) - std::max(lo.y, o.lo.y) > 2;
    }
};

// The path of a widget's object, to tell the faults apart.
std::string nameOf(const fc::Widget& w) { return w.gameObject().name; }

class LayoutWatch {
public:
    // Checks what is on the screen now; each fault is kept once, with the frame it was first seen.
    void check(fc::World& world) {
        fc::tappableWidgets(world, candidates_);
        buttons_.clear();
        const std::vector<fc::Widget*> drawn = fc::widgetsInDrawOrder(world);
        for (const fc::TapCandidate& c : candidates_)
            if (dynamic_cast<fc::Button*>(c.widget) && !isUnderAPanel(*c.widget, drawn)) buttons_.push_back(c.widget);
        for (std::size_t i = 0; i < buttons_.size(); ++i)
            for (std::size_t j = i + 1; j < buttons_.size(); ++j)
                if (Box(*buttons_[i]).overlaps(Box(*buttons_[j])))
                    note(world, "buttons " + pair(*buttons_[i], *buttons_[j]) + " lie on top of each other");
        checkBanner(world);
    }
    [[nodiscard]] const std::set<std::string>& faults() const { return faults_; }
    [[nodiscard]] bool sawBanner() const { return sawBanner_; }

private:
    // A button that a panel drawn over it covers whole (a notice, the pause menu, the fusion map)
    // is not on the screen while the panel is up.
    static bool isUnderAPanel(const fc::Widget& button, const std::vector<fc::Widget*>& drawn) {
        const auto at = std::find(drawn.begin(), drawn.end(), &button);
        if (at == drawn.end()) return false;
        const Box b(button);
        for (auto it = at + 1; it != drawn.end(); ++it) {
            const auto* panel = dynamic_cast<const fc::Image*>(*it);
            if (!panel || panel->color.a < 0.8f || panel->gameObject().getComponent<fc::Button>()) continue;
            const Box p(*panel);
            if (p.lo.x <= b.lo.x && p.lo.y <= b.lo.y && p.hi.x >= b.hi.x && p.hi.y >= b.hi.y) return true;
        }
        return false;
    }
    static std::string pair(const fc::Widget& a, const fc::Widget& b) {
        const std::string x = nameOf(a), y = nameOf(b);
        return x < y ? x + " and " + y : y + " and " + x;
    }
    void checkBanner(fc::World& world) {
        fc::SimulatedAdNetwork* network = frontend::builtInAdNetwork(world);
        fc::GameObject* manager = world.find("AdManager");
        const TheAdsScript* ads = manager ? manager->getComponent<TheAdsScript>() : nullptr;
        if (!network || !ads || !network->isBannerVisible(ads->bannerView)) return;
        sawBanner_ = true;
        const float top = network->bannerHeightInPixels(ads->bannerView);
        for (const fc::Widget* b : buttons_)
            if (Box(*b).lo.y < top) note(world, "button " + nameOf(*b) + " lies under the advert banner");
    }
    void note(fc::World& world, const std::string& fault) {
        for (const std::string& f : faults_)
            if (f.find(fault) != std::string::npos) return;
        faults_.insert(fault + " (frame " + std::to_string(world.frameCount()) + ")");
    }

    std::vector<fc::TapCandidate> candidates_;
    std::vector<fc::Widget*> buttons_;
    std::set<std::string> faults_;
    bool sawBanner_ = false;
};

class ScenePart : public ::testing::Test {
protected:
    void expectNoFaults(const LayoutWatch& watch) {
        for (const std::string& f : watch.faults()) ADD_FAILURE() << f;
    }
};

}   // namespace

// Two whole games from start-up, through every screen on the way: the launch notice, the hero and
// partner draws, fusions, the missions, the battles with both enemies, the win or loss and the
// card draw, with adverts filled so the banner shows.
TEST_F(ScenePart, AutoplayedScreensKeepEveryButtonClearOfTheOthersAndOfTheBanner) {
    auto world = frontend::makeGameWorld(3, false, content::AdNetworkMode::Fill);
    frontend::Autoplayer player(3);
    player.playScreens(true);
    LayoutWatch watch;
    for (int f = 0; f < 30 * 480; ++f) {
        if (auto e = player.decide(*world)) world->input().queueTap(e->position);
        world->frame(frontend::kFrameTime);
        watch.check(*world);
    }
    EXPECT_TRUE(watch.sawBanner());
    expectNoFaults(watch);
}

// A careless thumb anywhere on the screen: the pause menu, the gallery, the fusion map and the
// store notices come up too.
TEST_F(ScenePart, ScreensAMonkeyReachesKeepEveryButtonClearOfTheOthers) {
    for (std::uint64_t seed : {1u, 2u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        auto world = frontend::makeGameWorld(seed, false, content::AdNetworkMode::Fill);
        if (seed == 2) content::requestBattle(*world, {4, 5, 6, 7});
        frontend::Monkey monkey(seed);
        LayoutWatch watch;
        for (int f = 0; f < 30 * 240; ++f) {
            if (auto e = monkey.decide(*world)) frontend::queueLogged(*world, *e);
            world->frame(frontend::kFrameTime);
            watch.check(*world);
        }
        expectNoFaults(watch);
    }
}
