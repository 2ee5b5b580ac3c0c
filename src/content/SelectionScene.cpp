// The selection hub and its stage: the small 3D stage on which the dummies of the main hero and
// the partner slide out of a portal at the back to their stands, the hub (on the selection view),
// its screens (fusion page, fusion map, update notices, store page, gallery button, unlock notice)
// and the two stat boxes.
//
// The stage is turned a quarter round so that the selection view looks along its depth from the
// front: stage-local +x runs left to right across the screen, +z away from the camera. The portal
// (the middle point), the main hero's stand and the partner's stand follow one another along +x;
// the portal stands back and to the left, so both dummies come forward out of it.
//
// Objects others may use by name:
//   "SelectionStage"       root of the dummies' stage (under "SelectionRoot")
//   "Container1"           role 5: the main hero's container; "MainDummySpot" inside it is where the
//                          main dummy spawner goes (the dummy and its spawn effect become its children)
//   "Container2"           role 6: the partner's container; "PartnerDummySpot" inside it likewise
//   "MiddleSection", "Destination1", "Destination2"   the portal and the two stands
//   "SelectionBackground"  the backdrop, up while the hub is
//   "GlowMaterial"         (not an object) the hub's newMat, lit through "Vector1_286F94CE"
//   "PartnerSelectionButton", "EnemySelectionButton"  on "SelectionCanvas": shown by the hub; the
//                          screens that open behind them bind their clicks
//   "ViewerButton"         the gallery button
//   "MapButton", "ShowingMap", "UpdateContainer" (with "NewsButton")
//   "SelectionCanvas2"     under the hub's view, so up exactly while the hub is: the stat boxes
//                          "StatBox1", "StatBox2", the stand plates "ScreentTextImageA" and
//                          "ScreentTextImageB", "FusionPage" (FusionImage: "FusedPicture",
//                          "FusedName", "FusionCountdown", "FuseButton", "SkipButton"), "MapPanel"
//                          (with "MapHeroCard", MapFusionImage), "NewUpdateImageContainer" and
//                          "GalleryNotif"
// Objects of other parts looked up by name: "SelectionRoot", "SelectionCanvas", "UpdateButton"
// (the menu's update button: the hub binds it to the store page), "SelectionCam"
// (the hub sits on it; its lens is the hub's camera), "CameraOne" (kept off while the hub runs);
// and, made by the screens and the gallery (an inactive stand-in is made while they are missing):
// "ViewerCam", "MainStopButton", "PartnerStopButton", "MainCardWindow", "PartnerCardWindowA",
// "PartnerCardWindowB".
#include <array>
#include <string>

#include "app/CloseWhatsNewButton.h"
#include "battle/CharStatusScript.h"
#include "content/BattleLayout.h"
#include "content/CharacterPictures.h"
#include "content/CharacterStats.h"
#include "content/SceneParts.h"
#include "content/UiBuild.h"
#include "platform/DeploymentSettings.h"
#include "platform/Operations.h"
#include "platform/Render.h"
#include "selection/FusionImage.h"
#include "selection/MapFusionImage.h"
#include "selection/Roster.h"
#include "selection/SelectionCamScript.h"
#include "selection/StatBox.h"

namespace content {
namespace {

using fc::Vec2;
using fc::Vec3;
using fc::Vec4;

// ---- the stage, in stage-local coordinates ----
constexpr Vec3 kPortal{-2.9f, 0, 3.2f};
constexpr Vec3 kMainStand{-1.25f, 0, 0};
constexpr Vec3 kPartnerStand{1.25f, 0, 0.15f};
constexpr float kStandTurn = 18;   // degrees: each dummy turns a little toward the other as it slides
constexpr float kSlideSpeed = 2.2f;

constexpr Vec4 kGlow{0.55f, 0.95f, 1.0f, 1};

struct Piece {
    const char* name;
    fc::Primitive shape;
    Vec3 position;
    Vec3 scale;
    Vec4 colour;
    Vec4 emission{0, 0, 0, 0};
    Vec3 rotation{0, 0, 0};   // Euler degrees
};

// The backdrop: a dark floor disc with two lit stands, a ring of pillars behind, a portal at the
// back left where the dummies come from, and a far wall of deep blue. The floor and the wall reach
// past the sides of the widest screen the hub's camera fills (21:9).
const std::array<Piece, 17> kBackdrop{{
    {"Floor", fc::Primitive::Cylinder, {0, -0.05f, 1.5f}, {30, 0.1f, 16}, {0.10f, 0.11f, 0.18f, 1}},
    {"FloorRing", fc::Primitive::Cylinder, {0, -0.03f, 1.5f}, {7.5f, 0.06f, 6.2f}, {0.16f, 0.20f, 0.36f, 1}},
    {"MainStand",
     fc::Primitive::Cylinder,
     {kMainStand.x, 0.0f, kMainStand.z},
     {1.6f, 0.12f, 1.6f},
     {0.85f, 0.30f, 0.15f, 1},
     {0.9f, 0.35f, 0.1f, 0.45f}},
    {"PartnerStand",
     fc::Primitive::Cylinder,
     {kPartnerStand.x, 0.0f, kPartnerStand.z},
     {1.6f, 0.12f, 1.6f},
     {0.20f, 0.45f, 0.90f, 1},
     {0.2f, 0.5f, 1.0f, 0.45f}},
    {"Wall", fc::Primitive::Cube, {0, 3, 9}, {64, 8, 0.3f}, {0.05f, 0.07f, 0.20f, 1}, {0.05f, 0.08f, 0.25f, 0.6f}},
    {"WallBand", fc::Primitive::Cube, {0, 1.2f, 8.8f}, {64, 0.12f, 0.1f}, {0.3f, 0.8f, 1.0f, 1}, {0.3f, 0.8f, 1.0f, 1}},
    {"PillarL1", fc::Primitive::Cylinder, {-5.5f, 2, 6}, {0.5f, 4, 0.5f}, {0.22f, 0.24f, 0.34f, 1}},
    {"PillarL2", fc::Primitive::Cylinder, {-3.0f, 2, 7.5f}, {0.5f, 4, 0.5f}, {0.22f, 0.24f, 0.34f, 1}},
    {"PillarR1", fc::Primitive::Cylinder, {5.5f, 2, 6}, {0.5f, 4, 0.5f}, {0.22f, 0.24f, 0.34f, 1}},
    {"PillarR2", fc::Primitive::Cylinder, {3.0f, 2, 7.5f}, {0.5f, 4, 0.5f}, {0.22f, 0.24f, 0.34f, 1}},
    {"LampL1", fc::Primitive::Sphere, {-5.5f, 4.2f, 6}, {0.5f, 0.5f, 0.5f}, {1, 0.6f, 0.3f, 1}, {1, 0.6f, 0.3f, 1}},
    {"LampL2", fc::Primitive::Sphere, {-3.0f, 4.2f, 7.5f}, {0.5f, 0.5f, 0.5f}, {1, 0.6f, 0.3f, 1}, {1, 0.6f, 0.3f, 1}},
    {"LampR1", fc::Primitive::Sphere, {5.5f, 4.2f, 6}, {0.5f, 0.5f, 0.5f}, {0.4f, 0.7f, 1, 1}, {0.4f, 0.7f, 1, 1}},
    {"LampR2", fc::Primitive::Sphere, {3.0f, 4.2f, 7.5f}, {0.5f, 0.5f, 0.5f}, {0.4f, 0.7f, 1, 1}, {0.4f, 0.7f, 1, 1}},
    {"PortalFrame",
     fc::Primitive::Cylinder,
     {kPortal.x, 1.4f, kPortal.z + 0.6f},
     {2.6f, 0.15f, 2.6f},
     {0.45f, 0.2f, 0.8f, 1},
     {0.6f, 0.3f, 1.0f, 0.8f},
     {90, 0, 0}},
    {"PortalCore",
     fc::Primitive::Cylinder,
     {kPortal.x, 1.4f, kPortal.z + 0.5f},
     {2.2f, 0.16f, 2.2f},
     {0.08f, 0.02f, 0.18f, 1},
     {0.25f, 0.05f, 0.5f, 0.7f},
     {90, 0, 0}},
    {"PortalPad",
     fc::Primitive::Cylinder,
     {kPortal.x, 0.0f, kPortal.z},
     {1.8f, 0.1f, 1.8f},
     {0.35f, 0.15f, 0.6f, 1},
     {0.5f, 0.2f, 0.9f, 0.5f}},
}};

fc::GameObject& place(SceneBuild& b, const std::string& name, fc::GameObject* parent, Vec3 at, float turnY = 0) {
    fc::GameObject& o = b.world.createObject(name, parent);
    o.transform().localPosition = at;
    o.transform().localRotation = fc::eulerDegrees(0, turnY, 0);
    return o;
}

void buildBackdrop(SceneBuild& b, fc::GameObject& parent) {
    for (const Piece& p : kBackdrop) {
        fc::GameObject& o = b.world.createObject(std::string("SelectionBackground.") + p.name, &parent);
        o.transform().localPosition = p.position;
        o.transform().localScale = p.scale;
        o.transform().localRotation = fc::eulerDegrees(p.rotation.x, p.rotation.y, p.rotation.z);
        auto& r = o.addComponent<fc::MeshRenderer>();
        r.shape = p.shape;
        r.material = fc::makeMaterial(o.name, p.colour);
        r.material->emission = p.emission;
    }
    fc::GameObject& lightObject = b.world.createObject("SelectionBackground.Light", &parent);
    lightObject.transform().localRotation = fc::eulerDegrees(40, 20, 0);
    auto& light = lightObject.addComponent<fc::Light>();
    light.intensity = 0.45f;
    light.color = Vec3(0.7f, 0.8f, 1.0f);
}

fc::MaterialRef glowMaterial() {
    fc::MaterialRef glow = fc::makeMaterial("GlowMaterial", kGlow);
    glow->emission = Vec4(0.5f, 0.9f, 1.0f, 1);
    glow->brightnessProperty = SelectionCamScript::kGlowProperty;
    glow->setFloat(SelectionCamScript::kGlowProperty, 1);
    return glow;
}

// ---- the screens ----
constexpr Vec4 kPanel{0.05f, 0.06f, 0.14f, 0.92f};
constexpr Vec4 kCell{0.12f, 0.14f, 0.26f, 1};
constexpr Vec4 kGo{0.20f, 0.70f, 0.35f, 1};
constexpr Vec4 kFuse{0.95f, 0.55f, 0.10f, 1};
constexpr Vec4 kQuiet{0.30f, 0.34f, 0.50f, 1};
constexpr Vec4 kBlue{0.25f, 0.45f, 0.85f, 1};
constexpr Vec4 kGold{1.0f, 0.85f, 0.3f, 1};
constexpr Vec4 kWhite{1, 1, 1, 1};
constexpr int kOverlayOrder = 15;   // over the main canvas (10), under the intro's (30)

// The bars of a stat box, top to bottom.
struct BarRow {
    const char* name;
    const char* label;
    Vec4 colour;
};
constexpr std::array<BarRow, 4> kBars{{
    {"Special", "SPECIAL", {0.95f, 0.80f, 0.20f, 1}},
    {"Attack", "ATTACK", {0.95f, 0.30f, 0.25f, 1}},
    {"Speed", "SPEED", {0.30f, 0.90f, 0.45f, 1}},
    {"Health", "HEALTH", {0.30f, 0.65f, 1.00f, 1}},
}};

StatBox& statBox(SceneBuild& b, const std::string& name, fc::GameObject& canvas, Vec2 centre, Vec4 edge) {
    using namespace ui;
    fc::GameObject& box = image(b, name, &canvas, centre, {270, 190}, kPanel, false).gameObject();
    image(b, name + ".Edge", &box, {centre.x, centre.y + 92}, {270, 6}, edge);
    auto& stat = box.addComponent<StatBox>();
    stat.textBox = &label(b, name + ".Name", &box, {centre.x, centre.y + 66}, {250, 34}, "", 26).gameObject();
    fc::Ref<fc::GameObject>* bars[] = {&stat.SpecialStat, &stat.AttackStat, &stat.SpeedStat, &stat.HealthStat};
    for (std::size_t i = 0; i < kBars.size(); ++i) {
        const float y = centre.y + 28 - static_cast<float>(i) * 34;
        fc::TextLabel& tag =
            label(b, name + "." + kBars[i].name + "Label", &box, {centre.x - 80, y}, {100, 24}, kBars[i].label, 16);
        tag.align = fc::TextAlign::Left;
        image(b, name + "." + kBars[i].name + "Back", &box, {centre.x + 40, y}, {160, 18}, {0.2f, 0.2f, 0.3f, 1});
        // eighth marks over the bar's back, so whole steps read at a glance
        fc::Image& bar = image(b, name + "." + kBars[i].name, &box, {centre.x + 40, y}, {160, 18}, kBars[i].colour);
        bar.filled = true;
        bar.fillAmount = 0;
        for (int k = 1; k < 8; ++k)
            image(b, name + "." + kBars[i].name + "Tick" + std::to_string(k), &box,
                  {centre.x - 40 + 20.0f * static_cast<float>(k), y}, {2, 18}, {0.05f, 0.06f, 0.14f, 1});
        *bars[i] = &bar.gameObject();
    }
    return stat;
}

// The name of a fused pick as the roster knows it.
std::string rosterName(int pick) { return std::string(Roster::entry(pick)->name); }

// "1+8  1+9  1+1*" for a fused pick, from the roster's recipes.
std::string recipesOf(int fused) {
    std::string text;
    for (int main = 1; main <= Roster::kLastPick; ++main)
        for (int partner = 0; partner <= Roster::kUpgradePartnerPick; ++partner) {
            const bool selfPair = main == partner;
            if (Roster::fusionResult(main, partner, true) != fused) continue;
            if (!text.empty()) text += "  ";
            text += std::to_string(main) + "+" + std::to_string(partner) + (selfPair ? "*" : "");
        }
    return text;
}

class SelectionPart : public ScenePart {
public:
    void build(SceneBuild& b) override {
        canvas_ = &b.get("SelectionCanvas");
        buildStage(b);
        buildStatCanvas(b);
        buildHubScreens(b);
        buildHub(b);
    }

    void wire(SceneBuild& b) override {
        // made by the screens and the gallery
        using ui::linkOrStandIn;
        SelectionCamScript& hub = *hub_;
        hub.ViewerCam = &linkOrStandIn(b, "ViewerCam", nullptr);
        hub.StopButton = &linkOrStandIn(b, "MainStopButton", canvas_);
        hub.StopButton2 = &linkOrStandIn(b, "PartnerStopButton", canvas_);
        hub.CardView1 = &linkOrStandIn(b, "MainCardWindow", canvas_);
        hub.CardView2 = &linkOrStandIn(b, "PartnerCardWindowA", canvas_);
        hub.CardView3 = &linkOrStandIn(b, "PartnerCardWindowB", canvas_);
    }

private:
    void buildHub(SceneBuild& b) {
        fc::GameObject& cam = b.get("SelectionCam");
        SelectionCamScript& hub = cam.addComponent<SelectionCamScript>();
        hub_ = &hub;
        hub.Container1 = &b.get("Container1");
        hub.Container2 = &b.get("Container2");
        hub.MiddleSection = &b.get("MiddleSection");
        hub.Destination1 = &b.get("Destination1");
        hub.Destination2 = &b.get("Destination2");
        hub.Background = &b.get("SelectionBackground");
        hub.mainCam = &b.get("CameraOne");
        hub.ThisCam = cam.getComponentInChildren<fc::Camera>(true);
        hub.newMat = glowMaterial();
        hub.speed = kSlideSpeed;
        hub.storePageAddress = fc::DeploymentSettings::fromEnvironment(b.world.log()).storePageAddress;

        hub.PartnerSelectionButton = &b.get("PartnerSelectionButton");
        hub.enemySelectionButton = &b.get("EnemySelectionButton");
        hub.StatBox1 = &b.get("StatBox1");
        hub.StatBox2 = &b.get("StatBox2");
        hub.ScreentTextImageA = &b.get("ScreentTextImageA");
        hub.ScreentTextImageB = &b.get("ScreentTextImageB");
        hub.fusionPage = &b.get("FusionPage");
        hub.ShowingMap = &b.get("ShowingMap");
        hub.mapButtonShow = &b.get("MapButton");
        hub.MapPanel = &b.get("MapPanel");
        hub.UpdateContainer = &b.get("UpdateContainer");
        hub.newUpdateImageContainer = &b.get("NewUpdateImageContainer");
        hub.updateButtonShow = &b.get("UpdateButton");   // the menu's; the date decides when it shows
        hub.GalleryNotif = &b.get("GalleryNotif");
        hub.MainObject = &b.get("SelectionCanvas");
        hub.Canvas2 = &b.get("SelectionCanvas2");
        hub.ViewerButton = &b.get("ViewerButton");
        wireFusedCharacters(hub);

        bind(b, "FuseButton", hub, &SelectionCamScript::ActivateFusion);
        bind(b, "SkipButton", hub, &SelectionCamScript::SkipFusion);
        bind(b, "MapButton", hub, &SelectionCamScript::ViewMapButton);
        bind(b, "MapCloseButton", hub, &SelectionCamScript::closeMapButton);
        bind(b, "UpdateButton", hub, &SelectionCamScript::updateButton);
        bind(b, "NewsButton", hub, &SelectionCamScript::WhatNewUpdateButton);
        bind(b, "ViewerButton", hub, &SelectionCamScript::GalleryButton);
        closeOnTap(b, "NewsCloseButton", "NewUpdateImageContainer");
        closeOnTap(b, "GalleryNotifButton", "GalleryNotif");

        StatBox* box1 = b.get("StatBox1").getComponent<StatBox>();
        StatBox* box2 = b.get("StatBox2").getComponent<StatBox>();
        box1->CharContainer = &b.get("MainDummySpot");
        box2->CharContainer = &b.get("PartnerDummySpot");
    }

    void buildStage(SceneBuild& b) {
        // A quarter turn: stage-local +x runs across the selection view, +z away from it.
        stage_ = &place(b, "SelectionStage", &b.get("SelectionRoot"), kSelectionStageSpot, 90);
        fc::GameObject& backdrop = place(b, "SelectionBackground", stage_, Vec3(0));
        backdrop.setActive(false);
        buildBackdrop(b, backdrop);
        // A dummy is spawned facing the view and turns with its container, so the stands turn
        // only a little from the portal's heading.
        place(b, "MiddleSection", stage_, kPortal);
        place(b, "Destination1", stage_, kMainStand, -kStandTurn);
        place(b, "Destination2", stage_, kPartnerStand, kStandTurn);
        fc::GameObject& c1 = place(b, "Container1", stage_, kPortal);
        c1.addComponent<CharStatusScript>().StatusNumber = 5;
        place(b, "MainDummySpot", &c1, Vec3(0));
        fc::GameObject& c2 = place(b, "Container2", stage_, kPortal);
        c2.addComponent<CharStatusScript>().StatusNumber = 6;
        place(b, "PartnerDummySpot", &c2, Vec3(0));
    }

    void buildHubScreens(SceneBuild& b) {
        using namespace ui;
        // bottom right: partner and missions
        button(b, "ViewerButton", canvas_, {135, 494}, {200, 50}, kQuiet, false);
        label(b, "ViewerLabel", b.world.find("ViewerButton"), {135, 494}, {190, 44}, "GALLERY", 22);
        button(b, "PartnerSelectionButton", canvas_, {1130, 60}, {240, 70}, kBlue, false);
        label(b, "PartnerSelectionLabel", b.world.find("PartnerSelectionButton"), {1130, 60}, {230, 56}, "PARTNER  >",
              28);
        button(b, "EnemySelectionButton", canvas_, {1130, 60}, {240, 70}, kGo, false);
        label(b, "EnemySelectionLabel", b.world.find("EnemySelectionButton"), {1130, 60}, {230, 56}, "MISSIONS  >", 28);

        // top left: the fusion map hint and its button; the notice's "!", the fusion map and the
        // gallery stand a thumb's height apart (88 px, 44 page pixels on the smallest phone)
        fc::GameObject& hint =
            image(b, "ShowingMap", canvas_, {245, 670}, {260, 40}, {0.1f, 0.1f, 0.2f, 0.7f}, false).gameObject();
        label(b, "ShowingMapText", &hint, {245, 670}, {250, 34}, "FUSE HERO + PARTNER", 18);
        button(b, "MapButton", canvas_, {135, 582}, {200, 50}, kFuse, false);
        label(b, "MapButtonLabel", b.world.find("MapButton"), {135, 582}, {190, 44}, "FUSION MAP", 22);

        // top right, beside the menu's update button (the store page): the news
        fc::GameObject& update = panel(b, "UpdateContainer", canvas_, false);
        button(b, "NewsButton", &update, {1222, 670}, {96, 56}, kQuiet);
        label(b, "NewsLabel", b.world.find("NewsButton"), {1222, 670}, {90, 50}, "NEWS", 20);

        fc::GameObject& news =
            coveringPanel(b, "NewUpdateImageContainer", overlay_, {640, 380}, {620, 360}, kPanel, false).gameObject();
        banner(b, "NewsTitle", &news, {640, 520}, {560, 56}, "WHAT'S NEW", 40, kGold);
        label(b, "NewsText1", &news, {640, 450}, {580, 30}, "25 fused fighters to unlock", 24);
        label(b, "NewsText2", &news, {640, 410}, {580, 30}, "Third forms: fuse a second form with a base hero", 22);
        label(b, "NewsText3", &news, {640, 370}, {580, 30}, "Open the fusion map to see every recipe", 22);
        // above the partner screen's take buttons and the hero panel's CLOSE, which stay up below the notice
        fc::Button& newsClose = button(b, "NewsCloseButton", &news, {640, 288}, {200, 56}, kBlue);
        label(b, "NewsCloseLabel", b.world.find("NewsCloseButton"), {640, 288}, {190, 50}, "OK", 26);
        news.getComponent<fc::Widget>()->backButton = &newsClose;

        fc::GameObject& notif =
            frontPanel(b, "GalleryNotif", overlay_, {1060, 450}, {400, 110}, {0.35f, 0.12f, 0.45f, 0.95f}, false)
                .gameObject();
        banner(b, "GalleryNotifText", &notif, {1060, 478}, {380, 36}, "NEW FIGHTER UNLOCKED!", 26, kGold);
        label(b, "GalleryNotifHint", &notif, {990, 432}, {240, 26}, "See it in the gallery", 18);
        button(b, "GalleryNotifButton", &notif, {1190, 428}, {90, 44}, kBlue);
        label(b, "GalleryNotifOk", b.world.find("GalleryNotifButton"), {1190, 428}, {80, 40}, "OK", 22);

        buildFusionPage(b);
        buildMapPanel(b);
    }

    void buildFusionPage(SceneBuild& b) {
        using namespace ui;
        fc::GameObject& page =
            coveringPanel(b, "FusionPage", overlay_, {640, 355}, {560, 460}, kPanel, false).gameObject();
        // the page's top clear below the partner screen's title (y 589..661), which stays up behind it
        banner(b, "FusionTitle", &page, {640, 550}, {500, 64}, "FUSION!", 56, kFuse);
        fc::Image& picture = image(b, "FusedPicture", &page, {640, 420}, {210, 210}, kWhite);
        label(b, "FusedName", &page, {640, 292}, {500, 36}, "", 30);
        fc::TextLabel& seconds = label(b, "FusionCountdown", &page, {870, 550}, {70, 56}, "7", 40);
        seconds.color = kGold;
        button(b, "FuseButton", &page, {540, 210}, {180, 70}, kFuse);
        label(b, "FuseLabel", b.world.find("FuseButton"), {540, 210}, {170, 60}, "FUSE", 32);
        fc::Button& skip = button(b, "SkipButton", &page, {750, 210}, {160, 70}, kQuiet);
        label(b, "SkipLabel", &skip.gameObject(), {750, 210}, {150, 60}, "SKIP", 28);
        auto& offer = page.addComponent<FusionImage>();
        offer.Fused = &picture.gameObject();
        offer.SkipOption = &skip.gameObject();
        offer.countdown = &seconds;
        offer.fusedName = b.world.find("FusedName")->getComponent<fc::TextLabel>();
        offer.nameOfPick = [](int pick) { return std::string(characterStats(pick).displayName); };
    }

    // Every recipe in a 5 x 5 grid in gallery order: the fused fighter's name over its pairs.
    void buildMapPanel(SceneBuild& b) {
        using namespace ui;
        fc::GameObject& map =
            coveringPanel(b, "MapPanel", overlay_, {640, 360}, {1240, 700}, {0.03f, 0.04f, 0.10f, 0.97f}, false)
                .gameObject();
        banner(b, "MapTitle", &map, {640, 680}, {600, 44}, "FUSION MAP", 36, kFuse);
        fc::TextLabel& legend =
            label(b, "MapLegend", &map, {640, 645}, {900, 24},
                  "hero + partner   (8 fusion partner, 9 upgrade partner, * while the hero can still upgrade)", 16);
        legend.color = Vec4(0.7f, 0.75f, 0.9f, 1);
        fc::Image& hero = image(b, "MapHeroCard", &map, {90, 660}, {70, 70}, kWhite);
        hero.gameObject().addComponent<MapFusionImage>();
        label(b, "MapHeroLabel", &map, {175, 660}, {90, 24}, "YOUR HERO", 14);
        for (int g = 1; g <= Roster::kGalleryCount; ++g) {
            const int pick = Roster::pickOfGalleryNumber(g);
            const int col = (g - 1) % 5, row = (g - 1) / 5;
            const Vec2 at{136 + 252.0f * static_cast<float>(col), 580 - 112.0f * static_cast<float>(row)};
            const std::string id = "MapRecipe" + std::to_string(g);
            fc::GameObject& cell = image(b, id, &map, at, {240, 100}, kCell).gameObject();
            image(b, id + ".Portrait", &cell, {at.x - 88, at.y + 14}, {50, 50}, kWhite, true, iconPicture(pick));
            fc::TextLabel& name = label(b, id + ".Name", &cell, {at.x + 28, at.y + 28}, {170, 26},
                                        std::to_string(pick) + " " + rosterName(pick), 17);
            name.color = kGold;
            label(b, id + ".Display", &cell, {at.x + 28, at.y + 4}, {170, 22}, characterStats(pick).displayName, 14);
            label(b, id + ".Pairs", &cell, {at.x, at.y - 30}, {230, 26}, recipesOf(pick), 18);
        }
        // left of the title: the menu's update and news buttons stand under the top right corner
        fc::Button& mapClose = button(b, "MapCloseButton", &map, {290, 676}, {90, 44}, kBlue);
        label(b, "MapCloseLabel", b.world.find("MapCloseButton"), {290, 676}, {80, 40}, "CLOSE", 20);
        map.getComponent<fc::Widget>()->backButton = &mapClose;
    }

    void buildStatCanvas(SceneBuild& b) {
        using namespace ui;
        // The hub's second canvas goes with the hub's view, and lies over the menu's screens.
        fc::GameObject& canvas2 = canvas(b, "SelectionCanvas2", kOverlayOrder, true);
        canvas2.setParent(&b.get("SelectionCam"), true);
        overlay_ = &canvas2;
        statBox(b, "StatBox1", canvas2, {170, 300}, {0.9f, 0.4f, 0.15f, 1});
        statBox(b, "StatBox2", canvas2, {1110, 300}, {0.25f, 0.55f, 1.0f, 1});
        banner(b, "ScreentTextImageA", &canvas2, {420, 150}, {200, 40}, "HERO", 30, {1.0f, 0.6f, 0.3f, 1}, false);
        banner(b, "ScreentTextImageB", &canvas2, {860, 150}, {200, 40}, "PARTNER", 30, {0.5f, 0.75f, 1.0f, 1}, false);
    }

    void wireFusedCharacters(SelectionCamScript& hub) {
        struct Slot {
            fc::TemplateRef SelectionCamScript::*templ;
            std::string SelectionCamScript::*picture;
        };
        using S = SelectionCamScript;
        const std::array<Slot, 25> slots{{
            {&S::FireJackChar, &S::FireJackImage},
            {&S::DogBotPlusChar, &S::DogBotImage},
            {&S::GundartPlusChar, &S::GundartImage},
            {&S::parkerPlusChar, &S::parkerImage},
            {&S::IronJetPlusChar, &S::IronJetImage},
            {&S::hellManPlusChar, &S::hellManImage},
            {&S::silverThanksPlusChar, &S::silverThanksImage},
            {&S::BlackFireJackChar, &S::BlackFireJackImage},
            {&S::BlackDogBotPlusChar, &S::BlackDogBotImage},
            {&S::BlackGundartPlusChar, &S::BlackGundartImage},
            {&S::BlackparkerPlusChar, &S::BlackparkerImage},
            {&S::BlackIronJetPlusChar, &S::BlackIronJetImage},
            {&S::BlackhellManPlusChar, &S::BlackhellManImage},
            {&S::GoldsilverThanksPlusChar, &S::GoldsilverThanksImage},
            {&S::PrimeDogBotChar, &S::PrimeDogBotImage},
            {&S::CrimsonGundartChar, &S::CrimsonGundartImage},
            {&S::BigJackChar, &S::BigJackImage},
            {&S::HellMachineChar, &S::HellMachineImage},
            {&S::ZedUltraChar, &S::ZedUltraImage},
            {&S::UltimateParkerChar, &S::UltimateParkerImage},
            {&S::BeliantChar, &S::BeliantImage},
            {&S::CaptainStarChar, &S::CaptainStarImage},
            {&S::InsectBotChar, &S::InsectBotImage},
            {&S::OrbWarriorChar, &S::OrbWarriorImage},
            {&S::UltraNinjaChar, &S::UltraNinjaImage},
        }};
        for (int pick = 10; pick <= Roster::kLastPick; ++pick) {
            const Slot& s = slots[static_cast<std::size_t>(pick - 10)];
            hub.*s.templ = characterTemplate(pick);
            hub.*s.picture = iconPicture(pick);
        }
    }

    template <typename T>
    static void bind(SceneBuild& b, std::string_view button, T& target, void (T::*fn)()) {
        b.get(button).getComponent<fc::Button>()->onClick.push_back(fc::bindCall(target, fn));
    }

    static void closeOnTap(SceneBuild& b, std::string_view button, std::string_view panel) {
        fc::GameObject& o = b.get(button);
        auto& close = o.addComponent<CloseWhatsNewButton>();
        close.NewNotif = &b.get(panel);
        o.getComponent<fc::Button>()->onClick.push_back(fc::bindCall(close, &CloseWhatsNewButton::closeThisMap));
    }

    fc::GameObject* stage_ = nullptr;
    fc::GameObject* canvas_ = nullptr;    // the selection canvas (the hub's MainObject)
    fc::GameObject* overlay_ = nullptr;   // the hub's second canvas: stat boxes, fusion page, map, notices
    SelectionCamScript* hub_ = nullptr;
};

}   // namespace

std::unique_ptr<ScenePart> selectionPart() { return std::make_unique<SelectionPart>(); }

}   // namespace content
