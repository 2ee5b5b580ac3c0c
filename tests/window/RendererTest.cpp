#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/string_cast.hpp>
#include <string>
#include <vector>

#include <ctime>
#include <filesystem>

#include "CacheFolder.h"
#include "GlTest.h"
#include "frontend/runner/HeadlessRunner.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Render.h"
#include "platform/Ui.h"

using frontend::writePng;

namespace {

using fc::Vec3;
using fc::Vec4;

// Both colours are divided by their largest channel, so brightness drops out: a pixel of (0.45,
// 0.05, 0.05) and a hue of (0.9, 0.1, 0.1) both become (1, 0.11, 0.11) and lie 0 apart. The floor
// of 0.01 keeps a black pixel from dividing by zero; it stays black, at least 1 away from the
// scaled hue, and does not match. The hue has no such floor and needs a channel above zero.
bool looksLike(Vec3 pixel, Vec3 hue) {
    // the dominant channels of a lit colour stay dominant, whatever the shading
    const Vec3 p = pixel / std::max({pixel.r, pixel.g, pixel.b, 0.01f});
    return glm::length(p - hue / std::max({hue.r, hue.g, hue.b})) < 0.35f;
}

}   // namespace

TEST_F(Renderer, EveryPrimitiveIsDrawnInItsMaterialColour) {
    struct Row {
        const char* name;
        fc::Primitive shape;
        Vec4 color;
    };
    const Row rows[] = {
        {"cube", fc::Primitive::Cube, {0.9f, 0.1f, 0.1f, 1}},
        {"sphere", fc::Primitive::Sphere, {0.1f, 0.8f, 0.2f, 1}},
        {"capsule", fc::Primitive::Capsule, {0.1f, 0.2f, 0.9f, 1}},
        {"cylinder", fc::Primitive::Cylinder, {0.9f, 0.8f, 0.1f, 1}},
        {"cone", fc::Primitive::Cone, {0.8f, 0.1f, 0.8f, 1}},
        {"quad", fc::Primitive::Quad, {0.1f, 0.8f, 0.8f, 1}},
    };
    addCamera("Cam", Vec3(0, 0, -4), Vec3(0, 0, 0), 0);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto& m = addMesh(row.name, row.shape, Vec3(0, 0, 0), row.color);
        const auto picture = draw();
        EXPECT_TRUE(looksLike(pixelAt(picture, 640, 360), Vec3(row.color)))
            << glm::to_string(pixelAt(picture, 640, 360));
        // The shapes all stand at the origin, so the old one has to be gone, with a frame run
        // after the destroy, before the next is drawn in its place.
        m.gameObject().destroy();
        frames(1);
    }
}

TEST_F(Renderer, DeepestEnabledCameraOnAnActiveObjectIsTheView) {
    addMesh("Red", fc::Primitive::Cube, Vec3(0, 0, 0), Vec4(0.9f, 0.1f, 0.1f, 1));
    addMesh("Blue", fc::Primitive::Cube, Vec3(20, 0, 0), Vec4(0.1f, 0.1f, 0.9f, 1));
    addCamera("RedCam", Vec3(0, 0, -4), Vec3(0, 0, 0), 0);
    // The cubes stand 20 units apart so that each camera has its own in the middle of the view.
    // The last argument is the depth: 1 wins over 0.
    fc::Camera& blueCam = addCamera("BlueCam", Vec3(20, 0, -4), Vec3(20, 0, 0), 1);
    EXPECT_TRUE(looksLike(pixelAt(draw(), 640, 360), Vec3(0, 0, 1)));
    blueCam.setEnabled(false);
    // Pure red is close enough for a cube of (0.9, 0.1, 0.1): scaled, the two lie about 0.16
    // apart, inside the 0.35 allowed.
    EXPECT_TRUE(looksLike(pixelAt(draw(), 640, 360), Vec3(1, 0, 0)));
    // The component is enabled again first, so that the inactive object alone takes this camera
    // out of the running.
    blueCam.setEnabled(true);
    blueCam.gameObject().setActive(false);
    EXPECT_TRUE(looksLike(pixelAt(draw(), 640, 360), Vec3(1, 0, 0)));
}

TEST_F(Renderer, HiddenMeshShowsTheCameraBackground) {
    fc::Camera& cam = addCamera("Cam", Vec3(0, 0, -4), Vec3(0, 0, 0), 0);
    cam.background = Vec4(0, 0, 0, 1);
    auto& m = addMesh("Red", fc::Primitive::Sphere, Vec3(0, 0, 0), Vec4(0.9f, 0.1f, 0.1f, 1));
    m.visible = false;
    EXPECT_LT(glm::length(pixelAt(draw(), 640, 360)), 0.02f);
    m.visible = true;
    // Seeing red again shows that the black pixel came from the flag and not from a camera that
    // missed the sphere.
    EXPECT_GT(pixelAt(draw(), 640, 360).r, 0.3f);
}

// A fighter is one model of several shapes: hiding the mesh at its top (as the battle hides a
// fighter) hides the parts below it too, and none of them stays floating in the picture.
TEST_F(Renderer, HidingAModelsTopMeshHidesEveryPartBelowIt) {
    fc::Camera& cam = addCamera("Cam", Vec3(0, 0, -6), Vec3(0, 0, 0), 0);
    cam.background = Vec4(0, 0, 0, 1);
    auto& torso = addMesh("Torso", fc::Primitive::Cube, Vec3(0, 0, 0), Vec4(0.9f, 0.1f, 0.1f, 1));
    auto& arm = addMesh("Arm", fc::Primitive::Cube, Vec3(0, 0, 0), Vec4(0.1f, 0.9f, 0.1f, 1));
    arm.gameObject().setParent(&torso.gameObject());
    // Set after the parenting, this offset counts from the torso. The hand's counts from the arm
    // in turn, which puts it at (1.8, 1.5, 0).
    arm.transform().localPosition = Vec3(1.8f, 0, 0);
    auto& hand = addMesh("Hand", fc::Primitive::Sphere, Vec3(0, 0, 0), Vec4(0.1f, 0.1f, 0.9f, 1));
    hand.gameObject().setParent(&arm.gameObject());
    hand.transform().localPosition = Vec3(0, 1.5f, 0);
    world->begin();
    // Asks the scene gathering directly for the meshes it would draw, so a part outside the
    // sampled pixels is noticed too. The lists are compared in order, parent before child.
    const auto partsShown = [&] {
        std::vector<std::string> out;
        for (const fc::MeshRenderer* m : frontend::gatherScene(*world).meshes) out.push_back(m->gameObject().name);
        return out;
    };
    using Names = std::vector<std::string>;
    EXPECT_EQ(partsShown(), (Names{"Torso", "Arm", "Hand"}));
    torso.visible = false;
    EXPECT_EQ(partsShown(), Names{});
    // This pixel lies to the right of the torso, where the arm would show, so a hidden torso
    // cannot cover up an arm that is still drawn.
    const Vec3 armPixel = pixelAt(draw(), 640 + 228, 360);
    EXPECT_LT(glm::length(armPixel), 0.02f) << "the arm of a hidden fighter is drawn: " << glm::to_string(armPixel);
    torso.visible = true;
    // The hand's own flag stays true throughout; it drops out because the arm above it is hidden,
    // while the torso above both remains.
    arm.visible = false;
    EXPECT_EQ(partsShown(), Names{"Torso"});
    EXPECT_TRUE(looksLike(pixelAt(draw(), 640, 360), Vec3(1, 0, 0)));
}

TEST_F(Renderer, CameraRightIsScreenRight) {
    addCamera("Cam", Vec3(0, 0, -6), Vec3(0, 0, 0), 0);
    addMesh("Red", fc::Primitive::Cube, Vec3(-1.5f, 0, 0), Vec4(0.9f, 0.1f, 0.1f, 1));
    addMesh("Green", fc::Primitive::Cube, Vec3(1.5f, 0, 0), Vec4(0.1f, 0.9f, 0.1f, 1));
    const auto p = draw();
    // looking along +z, +x is to the camera's right
    EXPECT_TRUE(looksLike(pixelAt(p, 640 + 190, 360), Vec3(0, 1, 0))) << glm::to_string(pixelAt(p, 830, 360));
    EXPECT_TRUE(looksLike(pixelAt(p, 640 - 190, 360), Vec3(1, 0, 0))) << glm::to_string(pixelAt(p, 450, 360));
}

TEST_F(Renderer, ParticleEffectsGlowWhilePlaying) {
    fc::Camera& cam = addCamera("Cam", Vec3(0, 0, -4), Vec3(0, 0, 0), 0);
    cam.background = Vec4(0, 0, 0, 1);
    fc::GameObject& o = world->createObject("Sparks");
    auto& fx = o.addComponent<fc::ParticleEffect>();
    fx.color = Vec4(1, 0.5f, 0.1f, 1);
    fx.rate = 400;
    fx.spread = 0.2f;
    fx.size = 0.5f;
    world->begin();
    frontend::Picture p;
    // Sparks need some frames to build up, and drawing is what moves them on here, so a single
    // picture would not do.
    for (int i = 0; i < 5; ++i) p = draw();
    EXPECT_GT(pixelAt(p, 640, 360).r, 0.4f);
    fx.stop();
    for (int i = 0; i < 30; ++i) p = draw();   // one lifetime later the sparks are gone
    EXPECT_LT(pixelAt(p, 640, 360).r, 0.05f);
}

TEST_F(Renderer, ImagesAreDrawnInTheirColourAndCroppedByTheirFill) {
    fc::GameObject& canvas = addCanvas();
    fc::GameObject& bar = world->createObject("Bar", &canvas);
    // Centred on x 400 and 400 wide, the bar runs from 200 to 600. A fill of 0.5 keeps 200 to 400,
    // so x 300 lies in the shown half and x 500 in the cropped one.
    bar.transform().localPosition = Vec3(400, 600, 0);
    auto& img = bar.addComponent<fc::Image>();
    img.size = fc::Vec2(400, 40);
    img.color = Vec4(0.1f, 0.9f, 0.2f, 1);
    img.filled = true;
    img.fillAmount = 0.5f;
    const auto p = draw();
    EXPECT_TRUE(looksLike(pixelAt(p, 300, 600), Vec3(0.1f, 0.9f, 0.2f)));    // left half shown
    EXPECT_FALSE(looksLike(pixelAt(p, 500, 600), Vec3(0.1f, 0.9f, 0.2f)));   // right half cropped
}

TEST_F(Renderer, PlainBandsAcrossTheReferenceScreenReachTheEdgesOfAWiderOrTallerScreen) {
    fc::GameObject& canvas = addCanvas();
    const auto band = [&](const char* name, fc::Vec2 at, fc::Vec2 size, Vec4 colour) {
        fc::GameObject& o = world->createObject(name, &canvas);
        o.transform().localPosition = Vec3(at, 0);
        auto& img = o.addComponent<fc::Image>();
        img.size = size;
        img.color = colour;
    };
    const Vec3 red(0.9f, 0.1f, 0.1f), blue(0.1f, 0.2f, 0.9f), green(0.1f, 0.9f, 0.2f);
    band("Across", {640, 500}, {1280, 100}, Vec4(red, 1));   // a dark band behind a panel's texts
    band("UpDown", {300, 360}, {80, 720}, Vec4(blue, 1));
    band("Inside", {900, 200}, {600, 100}, Vec4(green, 1));   // not across: it keeps its size
    // 1920 x 720: 320 pixels of the screen on each side of the reference screen
    const auto wide = draw(1920, 720);
    EXPECT_TRUE(looksLike(wide.at(5, 720 - 500), red)) << "the band reaches the left edge";
    EXPECT_TRUE(looksLike(wide.at(1914, 720 - 500), red)) << "and the right one";
    EXPECT_FALSE(looksLike(wide.at(5, 720 - 200), green));
    EXPECT_TRUE(looksLike(wide.at(320 + 900, 720 - 200), green));
    // 1280 x 960: 120 pixels above and below
    const auto tall = draw(1280, 960);
    EXPECT_TRUE(looksLike(tall.at(300, 3), blue)) << "the upright band reaches the top";
    EXPECT_TRUE(looksLike(tall.at(300, 956), blue)) << "and the bottom";
    EXPECT_FALSE(looksLike(tall.at(900, 956), green));
}

TEST_F(Renderer, ButtonsAreGreyedWhenNotInteractable) {
    fc::GameObject& canvas = addCanvas();
    fc::GameObject& b = world->createObject("PunchButton", &canvas);
    b.transform().localPosition = Vec3(200, 120, 0);
    auto& img = b.addComponent<fc::Image>();
    img.size = fc::Vec2(160, 160);
    img.picture = "PunchButton";
    auto& button = b.addComponent<fc::Button>();
    button.size = img.size;
    const Vec3 lit = pixelAt(draw(), 200, 120);
    EXPECT_TRUE(looksLike(lit, Vec3(1, 0.2f, 0.2f))) << glm::to_string(lit);
    // The grey is measured against the lit pixel at the same spot, not against a fixed colour: its
    // red has to fall by more than a fifth.
    button.interactable = false;
    const Vec3 grey = pixelAt(draw(), 200, 120);
    EXPECT_LT(grey.r, lit.r * 0.8f);
}

TEST_F(Renderer, TextIsDrawnWithItsOutline) {
    fc::Camera& cam = addCamera("Cam", Vec3(0, 0, -4), Vec3(0, 0, 0), 0);
    cam.background = Vec4(0.5f, 0.5f, 0.5f, 1);
    fc::GameObject& canvas = addCanvas();
    fc::GameObject& t = world->createObject("Title", &canvas);
    t.transform().localPosition = Vec3(640, 360, 0);
    auto& block = t.addComponent<fc::TextBlock>();
    block.size = fc::Vec2(600, 120);
    block.fontSize = 80;
    block.text = "FIGHT!";
    block.color = Vec4(1, 1, 1, 1);
    block.outline = Vec4(0, 0, 0, 1);
    const auto p = draw();
    // The loops cover just the text's box, 600 by 120 around (640, 360). The background of 0.5
    // lies between the two limits, so it adds to neither count: white comes from the letters and
    // black from their outline.
    int white = 0, black = 0;
    for (int y = 300; y < 420; ++y)
        for (int x = 340; x < 940; ++x) {
            const Vec3 c = pixelAt(p, x, y);
            if (glm::all(glm::greaterThan(c, Vec3(0.9f)))) white++;
            if (glm::all(glm::lessThan(c, Vec3(0.1f)))) black++;
        }
    EXPECT_GT(white, 2000);
    EXPECT_GT(black, 1000);
}

TEST_F(Renderer, ReferenceScreenFitsAnyWindowAndTapsMapBack) {
    struct Row {
        const char* name;
        int w, h;
        fc::Vec2 windowPoint, reference;
        frontend::SafeArea safe{};
    };
    const Row rows[] = {
        {"same size", 1280, 720, {640, 360}, {640, 360}},
        {"top left", 1280, 720, {0, 0}, {0, 720}},
        {"double", 2560, 1440, {200, 1340}, {100, 50}},
        {"wider window: side bars", 1920, 720, {320 + 100, 720 - 50}, {100, 50}},
        // a phone's notch on the left: the reference screen centred in what it leaves
        {"notch left", 1920, 720, {320 + 60 + 100, 720 - 50}, {100, 50}, {120, 0, 0, 0}},
        // a notch on each side and a home bar along the bottom: scaled by 0.9 to fit between them
        {"notches and home bar", 1600, 720, {224 + 90, 720 - 72 - 90}, {100, 100}, {200, 0, 200, 72}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const auto view = frontend::fitReference(r.w, r.h, r.safe);
        const fc::Vec2 got = frontend::windowToReference(view, r.windowPoint, r.w, r.h);
        EXPECT_NEAR(got.x, r.reference.x, 0.01f);
        EXPECT_NEAR(got.y, r.reference.y, 0.01f);
    }
}

namespace {

// A fighter of primitives: a capsule body, a sphere head and two cylinder arms, facing `facing`.
void addFighter(fc::World& world, const char* name, Vec3 at, float yaw, Vec4 color) {
    // The parts hang below this root and are placed in its space, so its yaw swings the arms, set
    // 0.25 forward in z, round with the body.
    fc::GameObject& root = world.createObject(name);
    root.transform().localPosition = at;
    root.transform().localRotation = fc::eulerDegrees(0, yaw, 0);
    auto part = [&](const char* part, fc::Primitive shape, Vec3 pos, Vec3 scale, Vec4 c) {
        // The fighter's name goes in front of the part's, so that two fighters in one world do not
        // share object names.
        fc::GameObject& o = world.createObject(std::string(name) + part, &root);
        o.transform().localPosition = pos;
        o.transform().localScale = scale;
        auto& m = o.addComponent<fc::MeshRenderer>();
        m.shape = shape;
        m.material = fc::makeMaterial(part, c);
    };
    part("Body", fc::Primitive::Capsule, Vec3(0, 1.0f, 0), Vec3(0.7f, 0.5f, 0.5f), color);
    part("Head", fc::Primitive::Sphere, Vec3(0, 1.85f, 0), Vec3(0.5f), Vec4(0.95f, 0.8f, 0.65f, 1));
    part("ArmL", fc::Primitive::Cylinder, Vec3(-0.45f, 1.2f, 0.25f), Vec3(0.18f, 0.35f, 0.18f), color);
    part("ArmR", fc::Primitive::Cylinder, Vec3(0.45f, 1.2f, 0.25f), Vec3(0.18f, 0.35f, 0.18f), color);
}

// Adds an image to the canvas and, on request, a button of the same size and a text on a child
// object. A null label means no text; a widget without a picture passes an empty string, not null.
void addWidgetImage(fc::GameObject& canvas, const char* name, fc::Vec2 at, fc::Vec2 size, const char* picture,
                    Vec4 color, bool button, const char* label) {
    fc::GameObject& o = canvas.world().createObject(name, &canvas);
    o.transform().localPosition = Vec3(at, 0);
    auto& img = o.addComponent<fc::Image>();
    img.size = size;
    img.picture = picture;
    img.color = color;
    if (button) o.addComponent<fc::Button>().size = size;
    if (label) {
        fc::GameObject& t = canvas.world().createObject(std::string(name) + "Label", &o);
        auto& text = t.addComponent<fc::TextBlock>();
        text.size = size;
        text.fontSize = 26;
        text.text = label;
    }
}

}   // namespace

TEST_F(Renderer, StagedFightShowsFightersBarsCueButtonsAndText) {
    fc::Camera& cam = addCamera("Cam", Vec3(0, 2.2f, -7), Vec3(0, 1.2f, 0), 0);
    cam.fieldOfView = 40;
    fc::GameObject& sun = world->createObject("Sun");
    sun.transform().localRotation = fc::eulerDegrees(50, -30, 0);
    sun.addComponent<fc::Light>().intensity = 0.9f;
    auto& floor = addMesh("Stage", fc::Primitive::Plane, Vec3(0, 0, 0), Vec4(0.45f, 0.4f, 0.35f, 1));
    floor.transform().localScale = Vec3(2, 1, 2);
    addFighter(*world, "Hero", Vec3(-1.6f, 0, 0), 90, Vec4(0.95f, 0.45f, 0.1f, 1));
    addFighter(*world, "Enemy", Vec3(1.6f, 0, 0), -90, Vec4(0.2f, 0.35f, 0.95f, 1));

    fc::GameObject& canvas = addCanvas();
    addWidgetImage(canvas, "HeroHealthBack", {330, 670}, {520, 34}, "", Vec4(0.15f, 0.1f, 0.1f, 0.9f), false, nullptr);
    addWidgetImage(canvas, "HeroHealth", {330, 670}, {510, 26}, "HealthBar", Vec4(1), false, nullptr);
    // The helper returns nothing, so the bar is looked up again by its name, which has to match
    // the one given above.
    canvas.world().find("HeroHealth")->getComponent<fc::Image>()->filled = true;
    canvas.world().find("HeroHealth")->getComponent<fc::Image>()->fillAmount = 0.7f;
    addWidgetImage(canvas, "PunchButton", {820, 110}, {150, 150}, "PunchButton", Vec4(1), true, "PUNCH");
    addWidgetImage(canvas, "KickButton", {990, 110}, {150, 150}, "KickButton", Vec4(1), true, "KICK");
    addWidgetImage(canvas, "EnergyButton", {1160, 110}, {150, 150}, "EnergyButton", Vec4(1), true, "ENERGY");
    world->begin();
    const auto p = draw();
    // Written for a person to look at; the checks below read the picture in memory.
    writePng(::testing::TempDir() + "staged_fight.png", p);

    // fighters: the hero's orange on the left half of the stage, the enemy's blue on the right
    auto countNear = [&](int x0, int x1, int y0, int y1, Vec3 hue) {
        // Every second pixel in both directions is sampled, so a count of 300 stands for roughly
        // 1200 pixels of the picture.
        int n = 0;
        for (int y = y0; y < y1; y += 2)
            for (int x = x0; x < x1; x += 2) n += looksLike(pixelAt(p, x, y), hue) ? 1 : 0;
        return n;
    };
    EXPECT_GT(countNear(300, 640, 200, 500, Vec3(0.95f, 0.45f, 0.1f)), 300);
    EXPECT_GT(countNear(640, 980, 200, 500, Vec3(0.2f, 0.35f, 0.95f)), 300);
    // No orange at all on the right half: a hero standing on the wrong side, or reaching across
    // the middle, fails here.
    EXPECT_EQ(countNear(640, 980, 200, 500, Vec3(0.95f, 0.45f, 0.1f)), 0);
    // the cue buttons in their colours, the health bar filled to 70 %
    EXPECT_TRUE(looksLike(pixelAt(p, 820, 150), Vec3(1, 0.2f, 0.2f)));
    // Sampled 40 above the button's centre, still inside its 150 high face but clear of the
    // label's letters.
    EXPECT_TRUE(looksLike(pixelAt(p, 990, 150), Vec3(0.2f, 0.8f, 0.3f)));
    EXPECT_TRUE(looksLike(pixelAt(p, 1160, 150), Vec3(1, 0.85f, 0.2f)));
    // The bar is 510 wide around x 330, from 75 to 585, and 70 % of it ends at 432. So x 200 is
    // filled, while x 560 is inside the bar but past the fill.
    EXPECT_TRUE(looksLike(pixelAt(p, 200, 670), Vec3(0.25f, 0.85f, 0.3f)));
    EXPECT_FALSE(looksLike(pixelAt(p, 560, 670), Vec3(0.25f, 0.85f, 0.3f)));
    // the labels: white letters inside the buttons' faces
    int white = 0;
    // One row of pixels through the middle of the PUNCH label. The red face is too low in green
    // and blue to pass for white.
    for (int x = 760; x < 880; ++x) white += glm::all(glm::greaterThan(pixelAt(p, x, 110), Vec3(0.9f))) ? 1 : 0;
    EXPECT_GT(white, 10);
}

TEST_F(Renderer, PostProcessingOfTheActiveCameraDarkensTheEdges) {
    fc::Camera& cam = addCamera("Cam", Vec3(0, 0, -4), Vec3(0, 0, 0), 0);
    cam.background = Vec4(0.6f, 0.6f, 0.6f, 1);
    auto& settings = cam.gameObject().addComponent<fc::CameraRenderSettings>();
    // The picture without the effect comes first as the reference: the corner then has to lose
    // more than 0.15 of its green, while the middle may shift by 0.02 at most.
    settings.postProcessing = false;
    const Vec3 plainCorner = pixelAt(draw(), 5, 5), plainMiddle = pixelAt(draw(), 640, 360);
    settings.postProcessing = true;
    const auto p = draw();
    EXPECT_LT(pixelAt(p, 5, 5).g, plainCorner.g - 0.15f);
    EXPECT_NEAR(pixelAt(p, 640, 360).g, plainMiddle.g, 0.02f);
}

// Two layers of speed lines one over the other are drawn in one pass when nothing comes between
// them: the picture is the one they give drawn one after the other.
TEST_F(Renderer, SpeedLinesOverSpeedLinesLookAsDrawnInTurn) {
    fc::Camera& cam = addCamera("Cam", Vec3(0, 0, -4), Vec3(0, 0, 0), 0);
    cam.background = Vec4(0.3f, 0.45f, 0.6f, 1);
    fc::GameObject& canvas = addCanvas();
    // Layers are stacked in the order they are created, so the speck has to be made after the
    // white lines and before the gold ones.
    auto layer = [&](const char* name, fc::Vec2 at, fc::Vec2 size, Vec4 color, const char* picture) -> fc::GameObject& {
        fc::GameObject& o = world->createObject(name, &canvas);
        o.transform().localPosition = Vec3(at, 0);
        auto& img = o.addComponent<fc::Image>();
        img.size = size;
        img.color = color;
        img.picture = picture;
        return o;
    };
    layer("White", {640, 360}, {1280, 720}, Vec4(1, 1, 1, 0.12f), "speedLines");
    // a speck in the corner between the two: the second layer can no longer join the first
    fc::GameObject& between = layer("Speck", {3, 3}, {4, 4}, Vec4(0, 0, 0, 1), "");
    layer("Gold", {640, 360}, {1280, 720}, Vec4(1, 0.8f, 0.3f, 0.15f), "speedLines");
    const frontend::Picture inTurn = draw();
    between.setActive(false);
    const frontend::Picture together = draw();
    // The speck covers 1 to 5 in both directions and shows in the first picture only, so the
    // columns left of x 12 are skipped. Elsewhere a channel may differ by 2 steps of 255, which
    // leaves room for rounding.
    int worst = 0, lit = 0;
    for (int y = 0; y < together.height; ++y)
        for (int x = 12; x < together.width; ++x) {
            const std::size_t i = (static_cast<std::size_t>(y) * together.width + x) * 3;
            for (int c = 0; c < 3; ++c) worst = std::max(worst, std::abs(together.rgb[i + c] - inTurn.rgb[i + c]));
            lit += together.rgb[i] > 0.6f * 255;   // redder than the background by half
        }
    EXPECT_LE(worst, 2);
    EXPECT_GT(lit, 10000);   // the streaks show
}

// A launch's own work before its first picture (the renderer set up with its font, the game's
// world built, its first frame drawn and finished) bakes no font: the atlas comes built into the
// program, so a first launch writes no cache of it. The work's processor time is printed, and held
// under a bound wide enough for a machine busy with other tests: a launch takes a fraction of it
// (baking the atlas again before the first frame would cost about as much as the rest together).
TEST_F(Renderer, SetsUpAndDrawsTheGamesFirstFrameWithoutBakingTheFont) {
    constexpr double kMostProcessorMs = 400;
    const auto processorMs = [] {
        timespec t{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
    };
    CacheFolder cache;
    const double start = processorMs();
    frontend::Renderer launched;
    launched.setOffscreen(false);
    ASSERT_TRUE(launched.init());
    fc::Services services;
    services.log = fc::Log::quiet();
    auto game = frontend::makeGameWorld(1, false, content::AdNetworkMode::Mixed, false, std::move(services));
    game->setRenderCallback([&] { launched.render(*game, 1280, 720); });
    game->frame(frontend::kFrameTime);
    glFinish();
    const double took = processorMs() - start;
    EXPECT_FALSE(std::filesystem::exists(frontend::Font::cachePath())) << "the font's atlas was baked at set-up";
    std::printf("the first frame's own work: %.1f ms of processor time\n", took);
    RecordProperty("first_frame_processor_ms", static_cast<int>(took));
    EXPECT_LT(took, kMostProcessorMs);
}

// A launch builds the shader programs its first frame needs as it draws it, and the others ahead,
// one a frame, afterwards: a picture drawn with every program built ahead is the picture drawn
// with each built as first needed (the meshes', the holed floor's, the particles' and each kind
// of UI quad's in the authored battle), so neither way misses a program's settings.
TEST_F(Renderer, ProgramsBuiltAheadDrawAsTheOnesBuiltWhenFirstNeeded) {
    drawAuthoredBattle();
    const auto pictureOf = [&](bool ahead) {
        frontend::Renderer fresh;
        EXPECT_TRUE(fresh.init());
        for (int built = 0; ahead && fresh.buildNext(); ++built)
            if (built > 100) {
                ADD_FAILURE() << "buildNext never says it is done";
                break;
            }
        fresh.render(*world, 1280, 720);
        return fresh.readPicture();
    };
    const frontend::Picture whenNeeded = pictureOf(false), builtAhead = pictureOf(true);
    ASSERT_EQ(whenNeeded.width, 1280);
    EXPECT_TRUE(whenNeeded.rgb == builtAhead.rgb) << "the two pictures differ";
}
