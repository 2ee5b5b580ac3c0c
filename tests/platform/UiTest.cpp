// Tap delivery: the topmost widget under the point that takes or blocks taps wins; a handler may
// change its button's bindings while they run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestWorld.h"
#include "platform/Render.h"
#include "platform/Ui.h"

namespace {

// A button over a full-screen tap target on a low canvas, and a panel in front of both on a higher
// canvas with a button of its own.
class Widget : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        fc::GameObject& low = world->createObject("Low");
        low.addComponent<fc::Canvas>().sortOrder = 0;
        target = &add<fc::TapTarget>(low, "Target", {640, 360}, {1280, 720});
        target->onPress.push_back([this] { ++targetPresses; });
        under = &add<fc::Button>(low, "Under", {850, 155}, {130, 130});
        under->onClick.push_back([this] { ++underClicks; });
        fc::GameObject& high = world->createObject("High");
        high.addComponent<fc::Canvas>().sortOrder = 40;
        panel = &add<fc::Image>(high, "Panel", {640, 370}, {520, 560});
        panel->blocksTaps = true;
        onPanel = &add<fc::Button>(panel->gameObject(), "OnPanel", {640, 485}, {320, 66});
        onPanel->onClick.push_back([this] { ++onPanelClicks; });
        world->begin();
        frames(1);
    }
    template <typename W>
    W& add(fc::GameObject& parent, const char* name, fc::Vec2 at, fc::Vec2 size) {
        fc::GameObject& o = world->createObject(name, &parent);
        o.transform().setPosition({at.x, at.y, 0});
        auto& w = o.addComponent<W>();
        w.size = size;
        return w;
    }
    void tapAt(fc::Vec2 p) {
        world->input().queueTap(p);
        frames(1);
    }
    std::vector<std::string> tappableNames() {
        std::vector<std::string> names;
        for (const fc::TapCandidate& c : fc::tappableWidgets(*world)) names.push_back(c.widget->gameObject().name);
        return names;
    }

    fc::TapTarget* target = nullptr;
    fc::Button *under = nullptr, *onPanel = nullptr;
    fc::Image* panel = nullptr;
    int targetPresses = 0, underClicks = 0, onPanelClicks = 0;
};

}   // namespace

TEST_F(Widget, APanelInFrontTakesTheTapsOnItAndLeavesWhatItCoversOutOfReach) {
    tapAt({850, 155});   // on the panel, over the button beneath
    tapAt({400, 600});   // on the panel, over the tap target only
    EXPECT_EQ(underClicks, 0);
    EXPECT_EQ(targetPresses, 0);
    tapAt(onPanel->screenCentre());
    EXPECT_EQ(onPanelClicks, 1) << "the panel's own button stands over it";
    tapAt({100, 100});   // beside the panel
    EXPECT_EQ(targetPresses, 1);
    EXPECT_EQ((std::vector<std::string>{"OnPanel"}), tappableNames())
        << "the widgets whose centre the panel covers are out of reach";

    // A press held on the panel holds nothing beneath it either.
    world->input().queuePointerDown({850, 155});
    frames(1);
    EXPECT_FALSE(world->input().pressedButton);
    world->input().queuePointerUp({850, 155});
    frames(1);
    EXPECT_EQ(underClicks, 0);

    // A picture that only decorates does not stand in the way, nor does a panel once hidden.
    panel->blocksTaps = false;
    tapAt({850, 155});
    EXPECT_EQ(underClicks, 1);
    panel->blocksTaps = true;
    panel->gameObject().setActive(false);
    tapAt({850, 155});
    EXPECT_EQ(underClicks, 2);
    EXPECT_EQ((std::vector<std::string>{"Target", "Under"}), tappableNames());
}

// Canvases within canvases: a widget takes the order of the nearest canvas above it, and any
// canvas holding it that is hidden (switched off, or drawn through a camera switched off) hides it;
// a widget under no canvas has no place on the screen.
TEST_F(Widget, TheNearestCanvasOrdersAWidgetAndAnyHiddenOneAboveHidesIt) {
    fc::GameObject& outer = world->createObject("Outer");
    auto& outerCanvas = outer.addComponent<fc::Canvas>();
    outerCanvas.sortOrder = 10;
    int outerClicks = 0;
    add<fc::Button>(outer, "InOuter", {1200, 650}, {60, 60}).onClick.push_back([&outerClicks] { ++outerClicks; });
    fc::GameObject& inner = world->createObject("Inner", &outer);
    auto& innerCanvas = inner.addComponent<fc::Canvas>();
    innerCanvas.sortOrder = -5;
    add<fc::Button>(inner, "InInner", {100, 650}, {60, 60});
    fc::GameObject& loose = world->createObject("Loose");
    add<fc::Button>(loose, "Loose", {1200, 50}, {60, 60});
    auto& camera = world->createObject("Camera").addComponent<fc::Camera>();
    frames(1);
    EXPECT_EQ((std::vector<std::string>{"InInner", "InOuter", "OnPanel"}), tappableNames());
    outerCanvas.setEnabled(false);
    EXPECT_EQ((std::vector<std::string>{"OnPanel"}), tappableNames());
    outerCanvas.setEnabled(true);
    innerCanvas.renderCamera = fc::Ref<fc::Camera>(camera);
    camera.setEnabled(false);
    EXPECT_EQ((std::vector<std::string>{"InOuter", "OnPanel"}), tappableNames());
    camera.setEnabled(true);
    EXPECT_EQ((std::vector<std::string>{"InInner", "InOuter", "OnPanel"}), tappableNames());
    tapAt({1200, 650});   // the outer canvas stands over the full-screen target
    tapAt({100, 650});    // the inner one under it
    tapAt({1200, 50});    // the loose button is not on the screen
    EXPECT_EQ(outerClicks, 1);
    EXPECT_EQ(targetPresses, 2);
}

namespace {

class Button : public WorldTest {
protected:
    fc::Button& make() {
        auto& canvasObject = world->createObject("Canvas");
        canvasObject.addComponent<fc::Canvas>();
        auto& o = world->createObject("Button", &canvasObject);
        o.transform().localPosition = fc::Vec3(200, 200, 0);
        auto& b = o.addComponent<fc::Button>();
        world->begin();
        return b;
    }
    void tap() {
        world->input().queueTap(fc::Vec2(200, 200));
        world->frame(1.0f / 30.0f);
    }
    std::vector<std::string> log;
};

}   // namespace

TEST_F(Button, AButtonBoundAfreshByItsHandlerRunsTheNewBindingFromTheNextTap) {
    fc::Button& b = make();
    b.onClick.emplace_back([&] {
        log.push_back("old");
        b.onClick.clear();
        b.onClick.emplace_back([&] { log.push_back("new"); });
    });
    b.onClick.emplace_back([&] { log.push_back("second"); });
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"old"}));
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"old", "new"}));
}

TEST_F(Button, AHandlerAddedWhileTheListRunsWaitsForTheNextTap) {
    fc::Button& b = make();
    b.onClick.emplace_back([&] {
        log.push_back("first");
        if (b.onClick.size() == 1) b.onClick.emplace_back([&] { log.push_back("added"); });
    });
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "first", "added"}));
    EXPECT_EQ(b.onClick.size(), 2u);
}

namespace {

// Two small buttons side by side on a canvas, 20 pixels apart, and a panel that blocks taps with
// a small button of its own: a phone's thumb-sized touch areas around them.
class TouchArea : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        fc::GameObject& canvas = world->createObject("Canvas");
        canvas.addComponent<fc::Canvas>();
        left = &button(canvas, "Left", {400, 400}, {60, 40}, leftClicks);
        right = &button(canvas, "Right", {480, 400}, {60, 40}, rightClicks);
        panel = &world->createObject("Panel", &canvas).addComponent<fc::Image>();
        panel->transform().setPosition({900, 300, 0});
        panel->size = {300, 300};
        panel->blocksTaps = true;
        onPanel = &button(panel->gameObject(), "OnPanel", {900, 300}, {50, 30}, onPanelClicks);
        world->begin();
        frames(1);
    }
    fc::Button& button(fc::GameObject& parent, const char* name, fc::Vec2 at, fc::Vec2 size, int& clicks) {
        fc::GameObject& o = world->createObject(name, &parent);
        o.transform().setPosition({at.x, at.y, 0});
        auto& b = o.addComponent<fc::Button>();
        b.size = size;
        b.onClick.push_back([&clicks] { ++clicks; });
        return b;
    }
    void tapAt(fc::Vec2 p) {
        world->input().queueTap(p);
        frames(1);
    }
    const fc::TouchArea& areaOf(const std::vector<fc::TouchArea>& areas, const fc::Widget* w) {
        for (const fc::TouchArea& a : areas)
            if (a.widget == w) return a;
        ADD_FAILURE() << "no touch area for " << w->gameObject().name;
        return areas.front();
    }

    fc::Button *left = nullptr, *right = nullptr, *onPanel = nullptr;
    fc::Image* panel = nullptr;
    int leftClicks = 0, rightClicks = 0, onPanelClicks = 0;
};

}   // namespace

TEST_F(TouchArea, WithoutASmallestSizeAControlTakesTapsOnItsDrawingAlone) {
    tapAt({400, 428});   // just above the left button's drawing
    tapAt({900, 322});   // on the panel, just above its button
    EXPECT_EQ(leftClicks + rightClicks + onPanelClicks, 0);
    const std::vector<fc::TouchArea> areas = fc::touchAreas(*world);
    EXPECT_EQ(areaOf(areas, left).max.y, 420);
}

TEST_F(TouchArea, AThumbsAreaGrowsPastTheDrawingUpToTheMiddleOfTheGapToANeighbour) {
    world->input().minTouchSize = {88, 88};
    const std::vector<fc::TouchArea> areas = fc::touchAreas(*world);
    const fc::TouchArea& l = areaOf(areas, left);
    const fc::TouchArea& r = areaOf(areas, right);
    EXPECT_EQ(l.min.y, 356);   // 88 high about the centre, where nothing stands
    EXPECT_EQ(l.max.y, 444);
    EXPECT_EQ(l.min.x, 356);   // grown on the open side
    EXPECT_EQ(l.max.x, 440);   // cut at the middle of the 20-pixel gap
    EXPECT_EQ(r.min.x, 440);
    EXPECT_EQ(r.max.x, 524);
    EXPECT_LE(l.max.x, r.min.x) << "two areas never overlap";

    struct Case {
        fc::Vec2 at;
        int left, right, onPanel;
    };
    const Case cases[] = {
        {{400, 440}, 1, 0, 0},   // above the left button, inside its area
        {{438, 400}, 1, 0, 0},   // in the gap, on the left button's side
        {{442, 400}, 0, 1, 0},   // in the gap, on the right button's side
        {{400, 450}, 0, 0, 0},   // past the area
        {{900, 335}, 0, 0, 1},   // on the panel, near its button: the button drawn over the panel
    };
    for (const Case& c : cases) {
        leftClicks = rightClicks = onPanelClicks = 0;
        tapAt(c.at);
        EXPECT_EQ(leftClicks, c.left) << c.at.x << "," << c.at.y;
        EXPECT_EQ(rightClicks, c.right) << c.at.x << "," << c.at.y;
        EXPECT_EQ(onPanelClicks, c.onPanel) << c.at.x << "," << c.at.y;
    }
}

TEST_F(TouchArea, APanelInFrontKeepsTheAreasOfTheControlsItCoversOutOfReach) {
    world->input().minTouchSize = {88, 88};
    // the left button's area reaches under a panel set in front of its edge: a tap there is the panel's
    fc::GameObject& cover = world->createObject("Cover", panel->gameObject().parent());
    cover.transform().setPosition({400, 460, 0});
    auto& front = cover.addComponent<fc::Image>();
    front.size = {200, 60};
    front.blocksTaps = true;
    frames(1);
    tapAt({400, 435});
    EXPECT_EQ(leftClicks, 0);
    tapAt({400, 425});
    EXPECT_EQ(leftClicks, 1) << "below the panel the area still takes the tap";
}
