// What a person sees on every screen the autoplayer and a careless thumb reach, through the
// authored scene: no two buttons that take taps lie on top of each other (a tap would go to the one
// drawn last, whatever the player aimed at), no button lies under the advert banner along the
// bottom edge while it shows, and no label runs past the edge of the widget it is written on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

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

constexpr float kBackdropWidth = 1000;   // pixels: a band this wide is a backdrop, not a gauge
constexpr int kFramesASightTakes = 3;    // 0.1 s
constexpr float kLetterWidth = 0.5f;     // a letter's advance, in font sizes (a little under the font's)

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
        checkTexts(world);
    }
    [[nodiscard]] const std::set<std::string>& faults() const { return faults_; }
    [[nodiscard]] bool sawBanner() const { return sawBanner_; }

private:
    // A button that a panel drawn over it covers whole (a notice, the pause menu, the fusion map)
    // is not on the screen while the panel is up.
    static bool isUnderAPanel(const fc::Widget& button, const std::vector<fc::Widget*>& drawn) {
        return isUnderAPanel(button, Box(button), drawn, false);
    }
    // ... or, for a text, by a panel drawn over its middle.
    static bool isUnderAPanel(const fc::Widget& w, const Box& b, const std::vector<fc::Widget*>& drawn,
                              bool byItsMiddle) {
        const auto at = std::find(drawn.begin(), drawn.end(), &w);
        if (at == drawn.end()) return false;
        const fc::Vec2 middle = (b.lo + b.hi) * 0.5f;
        for (auto it = at + 1; it != drawn.end(); ++it) {
            const auto* panel = dynamic_cast<const fc::Image*>(*it);
            if (!panel || (panel->color.a < 0.8f && !panel->blocksTaps) ||
                panel->gameObject().getComponent<fc::Button>())
                continue;
            const Box p(*panel);
            if (byItsMiddle ? panel->containsPoint(middle)
                            : p.lo.x <= b.lo.x && p.lo.y <= b.lo.y && p.hi.x >= b.hi.x && p.hi.y >= b.hi.y)
                return true;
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
        // nor a text or a gauge of the game's (a backdrop over the whole width may run under it)
        for (const fc::Widget* w : fc::widgetsInDrawOrder(world)) {
            const bool text = letters(*w).has_value();
            const auto* image = dynamic_cast<const fc::Image*>(w);
            if (!text && !(image && image->color.a > 0.05f && w->screenSize().x < kBackdropWidth)) continue;
            const Box box = text ? *letters(*w) : Box(*w);
            if (box.lo.y < top) noteSeen(world, nameOf(*w) + " lies under the advert banner");
        }
    }
    // Where a text's letters stand: as wide as its letters (about half a font size each), aligned in
    // its box, no wider than the box (the renderer wraps there), a font size high.
    static std::optional<Box> letters(const fc::Widget& w) {
        std::string_view text;
        float size = 0;
        fc::TextAlign align = fc::TextAlign::Centre;
        if (auto* l = dynamic_cast<const fc::TextLabel*>(&w)) text = l->text, size = l->fontSize, align = l->align;
        else if (auto* t = dynamic_cast<const fc::TextBlock*>(&w)) text = t->text, size = t->fontSize, align = t->align;
        else return std::nullopt;
        if (text.empty() ||
            (dynamic_cast<const fc::TextLabel*>(&w) && static_cast<const fc::TextLabel&>(w).color.a <= 0.05f))
            return std::nullopt;
        std::size_t points = 0;
        for (unsigned char c : text) points += (c & 0xC0) != 0x80;
        const float scale = std::fabs(w.transform().lossyScale().y);
        Box box(w);
        const float width = std::min(box.hi.x - box.lo.x, kLetterWidth * size * scale * static_cast<float>(points));
        if (align == fc::TextAlign::Left) box.hi.x = box.lo.x + width;
        else if (align == fc::TextAlign::Right) box.lo.x = box.hi.x - width;
        else {
            const float mid = (box.lo.x + box.hi.x) * 0.5f;
            box.lo.x = mid - width * 0.5f;
            box.hi.x = mid + width * 0.5f;
        }
        const float mid = (box.lo.y + box.hi.y) * 0.5f;
        box.lo.y = mid - size * scale * 0.5f;
        box.hi.y = mid + size * scale * 0.5f;
        return box;
    }
    // No two texts on the screen write over each other, and no text runs over a button it is not
    // written on.
    void checkTexts(fc::World& world) {
        texts_.clear();
        const std::vector<fc::Widget*> drawn = fc::widgetsInDrawOrder(world);
        for (fc::Widget* w : drawn)
            if (auto box = letters(*w); box && !isUnderAPanel(*w, *box, drawn, true)) texts_.emplace_back(w, *box);
        for (std::size_t i = 0; i < texts_.size(); ++i) {
            for (std::size_t j = i + 1; j < texts_.size(); ++j)
                if (texts_[i].second.overlaps(texts_[j].second))
                    noteSeen(world, "texts " + pair(*texts_[i].first, *texts_[j].first) + " write over each other");
            for (const fc::Widget* b : buttons_) {
                const fc::GameObject& t = texts_[i].first->gameObject();
                if (&t == &b->gameObject() || t.isDescendantOf(b->gameObject())) continue;
                if (texts_[i].second.overlaps(Box(*b)))
                    noteSeen(world, "text " + nameOf(*texts_[i].first) + " runs over button " + nameOf(*b));
            }
        }
    }
    void note(fc::World& world, const std::string& fault) {
        for (const std::string& f : faults_)
            if (f.find(fault) != std::string::npos) return;
        faults_.insert(fault + " (frame " + std::to_string(world.frameCount()) + ")");
    }
    // A text fault counts once it has been on the screen for a few frames: for the one frame in
    // which one screen hands over to the next, both are up.
    void noteSeen(fc::World& world, const std::string& fault) {
        if (++framesSeen_[fault] >= kFramesASightTakes) note(world, fault);
    }

    std::vector<fc::TapCandidate> candidates_;
    std::vector<fc::Widget*> buttons_;
    std::vector<std::pair<fc::Widget*, Box>> texts_;
    std::set<std::string> faults_;
    std::map<std::string, int> framesSeen_;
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
