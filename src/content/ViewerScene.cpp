// The character gallery: a turntable on a small stage far behind the battle, its camera, and the
// gallery screen over it: three pages of character buttons (every viewer slot, each with the
// character's picture and name; the fused characters' buttons stay greyed and unusable until the
// save record opens them), page buttons, the turn-left and turn-right buttons held to turn the
// character, its name, and a close button. The gallery is open while "ViewerCam" is active; the
// hub opens and closes it, and the back key (or the close button) asks the hub to close it.
//
// Objects others may use:
//   "ViewerCam"            the gallery's camera object (inactive at launch): the lens
//                          "ViewerCam.Lens", the light change, and "GalleryCanvas" below it
//   "ViewerPlace"          the gallery's corner of the world: "ViewerTurntable" (SpawnerViewer,
//                          the shown rotator below it) and "ViewerStageSpawner" (ViewerStageSpawner)
//   "GalleryPanel"         OpenedCharScript; "GalleryPage1".."GalleryPage3" (NextCharView) with
//                          "GalleryButton<slot>" for viewer slots 1..32, "GalleryPage<n>.Next",
//                          "GalleryPage<n>.Prev"
//   "TurnButtons" with "TurnLeftButton", "TurnRightButton"; "ViewerName" (NameChanger);
//   "GalleryCloseButton" (PauseScript's pauseGame, which closes an open gallery)
// Templates: "ViewerRotator" (the turntable with ViewerCharSpawner), "ViewerStage" (the gallery's
// default stage, ViewerStageScript), named by kViewerRotatorTemplate and kViewerDefaultStage.
// Objects of other parts looked up by name: "Cameras", "MainLight", "SelectionCam.LightAim",
// "AppFrame" (PauseScript); "SelectionCam", whose camera draws the canvases "SelectionCanvas",
// "SelectionCanvas2" and "MainCanvas" (switched off while the gallery is open).
#include <string>

#include "app/OpenedCharScript.h"
#include "app/PauseScript.h"
#include "content/CharacterPictures.h"
#include "content/CharacterStats.h"
#include "content/SceneParts.h"
#include "content/UiBuild.h"
#include "content/ViewerContent.h"
#include "platform/Log.h"
#include "platform/Math.h"
#include "platform/Operations.h"
#include "platform/Render.h"
#include "platform/Templates.h"
#include "selection/Roster.h"
#include "ui/LightChangeViewerCam.h"
#include "viewer/CheckifRotatorIsNull.h"
#include "viewer/NameChanger.h"
#include "viewer/NextCharView.h"
#include "viewer/SpawnerViewer.h"
#include "viewer/ViewerCharSpawner.h"
#include "viewer/ViewerStageScript.h"
#include "viewer/ViewerStageSpawner.h"

namespace content {
namespace {

using fc::Vec2;
using fc::Vec3;
using fc::Vec4;

// The gallery stands well behind the battle's main view and away from the selection stage, so no
// other camera ever sees it, and its own camera looks out into empty sky.
const Vec3 kViewerPlace{0, 0, -120};
// The place is turned a quarter round: the turntable's own first turn (its value 1 read as a raw
// rotation component) then leaves the holder square with the world, and a character at rest on
// the rotator faces +x, where the camera stands.
constexpr float kPlaceTurnDegrees = -90;
constexpr float kTurntableHeight = 0.22f;   // the plinth's top, where the character's feet stand
const Vec3 kLensPosition{5.6f, 1.5f, -120.0f};
const Vec3 kLensLookAt{0, 1.15f, -121.45f};   // left of the turntable: the character stands right of the pages
constexpr float kLensFieldOfView = 40;
constexpr int kLensDepth = 5;   // over every battle and selection view
constexpr float kViewerLightIntensity = 0.6f;
constexpr float kSelectionLightIntensity = 0.55f;   // given back on closing, as the selection view has it

// The screen: pages on the left, the character on the right.
constexpr int kCanvasOrder = 60;
constexpr int kColumns = 4, kRows = 3, kPerPage = kColumns * kRows;
constexpr int kPageCount = (SpawnerViewer::kSlotCount + kPerPage - 1) / kPerPage;
// The row of the page number and its arrows below the portraits: a thumb's touch area around the
// arrows stays above the banner's strip along the foot of the screen.
constexpr float kPageRowY = 135;
constexpr Vec2 kFirstCell{105, 545};
constexpr Vec2 kCellStep{130, 145};
constexpr Vec2 kPortraitSize{112, 112};
const Vec4 kPanelColour{0.04f, 0.05f, 0.10f, 0.78f};
const Vec4 kPortraitTint{1, 1, 1, 1};
const Vec4 kControlColour{0.25f, 0.45f, 0.85f, 1};
const Vec4 kCloseColour{0.8f, 0.25f, 0.25f, 1};
const Vec4 kNameColour{1.0f, 0.86f, 0.3f, 1};

// The canvases of the screens the gallery opens over.
const char* const kScreensBehindTheGallery[] = {"SelectionCanvas", "SelectionCanvas2", "MainCanvas"};

fc::Quat facing(const Vec3& from, const Vec3& to) { return fc::lookRotation(to - from); }

fc::MeshRenderer& piece(fc::World& w, const std::string& name, fc::GameObject& parent, fc::Primitive shape, Vec3 at,
                        Vec3 scale, Vec4 colour) {
    fc::GameObject& o = w.createObject(name, &parent);
    o.transform().localPosition = at;
    o.transform().localScale = scale;
    auto& r = o.addComponent<fc::MeshRenderer>();
    r.shape = shape;
    r.material = fc::makeMaterial(name, colour);
    return r;
}

// The rotator: a turntable disc with a mark on its rim (so a turn shows even from the back) that
// spawns the chosen slot's character onto itself.
fc::GameObject& buildRotator(fc::World& w, fc::GameObject* parent) {
    fc::GameObject& root = w.createObject(kViewerRotatorTemplate, parent);
    auto& spawner = root.addComponent<ViewerCharSpawner>();
    for (int slot = 1; slot <= SpawnerViewer::kSlotCount; ++slot)
        spawner.charSpawn(slot) = characterTemplate(Roster::pickOfViewerSlot(slot));
    piece(w, "ViewerRotator.Disc", root, fc::Primitive::Cylinder, {0, -0.02f, 0}, {2.4f, 0.04f, 2.4f},
          {0.16f, 0.18f, 0.26f, 1});
    piece(w, "ViewerRotator.Mark", root, fc::Primitive::Cube, {-1.05f, 0.02f, 0}, {0.3f, 0.04f, 0.12f},
          {1.0f, 0.8f, 0.25f, 1});
    return root;
}

// The default stage: a stepped plinth under the turntable, a floor, and a curved wall of panels
// behind it (its +z, away from the camera) under a glowing arch.
fc::GameObject& buildStage(fc::World& w, fc::GameObject* parent) {
    using P = fc::Primitive;
    fc::GameObject& root = w.createObject(kViewerDefaultStage, parent);
    root.addComponent<ViewerStageScript>();
    piece(w, "ViewerStage.Floor", root, P::Plane, {0, 0, 0}, {24, 1, 24}, {0.10f, 0.11f, 0.16f, 1});
    piece(w, "ViewerStage.Plinth", root, P::Cylinder, {0, 0.1f, 0}, {3.4f, 0.1f, 3.4f}, {0.28f, 0.30f, 0.40f, 1});
    piece(w, "ViewerStage.PlinthTop", root, P::Cylinder, {0, 0.18f, 0}, {2.7f, 0.04f, 2.7f}, {0.45f, 0.55f, 0.85f, 1});
    for (int i = -3; i <= 3; ++i) {
        const float turn = static_cast<float>(i) * 16.0f;   // degrees about the plinth
        const float a = glm::radians(turn);
        const Vec3 at{std::sin(a) * 7.5f, 2.6f, std::cos(a) * 7.5f};
        fc::MeshRenderer& panel = piece(w, "ViewerStage.Wall" + std::to_string(i + 4), root, P::Cube, at,
                                        {2.0f, 5.2f, 0.2f}, {0.16f, 0.17f, 0.28f, 1});
        panel.gameObject().transform().localRotation = fc::eulerDegrees(0, turn, 0);
        fc::MeshRenderer& strip = piece(w, "ViewerStage.Strip" + std::to_string(i + 4), root, P::Cube,
                                        at + Vec3(0, 2.7f, 0), {2.0f, 0.12f, 0.3f}, {0.35f, 0.75f, 1.0f, 1});
        strip.gameObject().transform().localRotation = fc::eulerDegrees(0, turn, 0);
        strip.material->emission = Vec4(0.35f, 0.75f, 1.0f, 1);
    }
    // the night sky fills the camera's picture to every corner of the widest screen (21:9)
    piece(w, "ViewerStage.Sky", root, P::Quad, {0, 12, 20}, {140, 60, 1}, {0.07f, 0.06f, 0.16f, 1});
    return root;
}

class ViewerPart : public ScenePart {
public:
    void build(SceneBuild& b) override {
        buildTurntable(b);
        buildCamera(b);
        buildScreen(b);
    }

    void wire(SceneBuild& b) override {
        drawScreensThroughTheHubsCamera(b);
        light_->DirectionalLight = &b.get("MainLight");
        light_->A = &b.get("SelectionCam.LightAim");
        auto* pause = b.get("AppFrame").getComponent<PauseScript>();
        if (!pause) {
            b.world.log().contentFault("AppFrame carries no PauseScript; the gallery's close button does nothing");
            return;
        }
        close_->onClick.push_back(fc::bindCall(*pause, &PauseScript::pauseGame));
    }

private:
    SpawnerViewer* viewer_ = nullptr;
    LightChangeViewerCam* light_ = nullptr;
    fc::Button* close_ = nullptr;

    // The selection screens and the main canvas are drawn through the hub's camera, which the hub
    // switches off while the gallery is open: the gallery then has the screen to itself.
    static void drawScreensThroughTheHubsCamera(SceneBuild& b) {
        fc::Camera* hubCamera = b.get("SelectionCam").getComponentInChildren<fc::Camera>(true);
        if (!hubCamera) {
            b.world.log().contentFault("SelectionCam has no camera; the selection screens stay up over the gallery");
            return;
        }
        for (const char* name : kScreensBehindTheGallery) {
            auto* canvas = b.get(name).getComponent<fc::Canvas>();
            if (!canvas) {
                b.world.log().contentFault(std::string(name) + " is not a canvas; it stays up over the gallery");
                continue;
            }
            canvas->renderCamera = hubCamera;
        }
    }

    void buildTurntable(SceneBuild& b) {
        fc::World& w = b.world;
        fc::GameObject& place = w.createObject("ViewerPlace");
        place.transform().localPosition = kViewerPlace;
        place.transform().localRotation = fc::eulerDegrees(0, kPlaceTurnDegrees, 0);
        fc::GameObject& holder = w.createObject("ViewerTurntable", &place);
        holder.transform().localPosition = Vec3(0, kTurntableHeight, 0);
        viewer_ = &holder.addComponent<SpawnerViewer>();
        viewer_->RotatorPrefab = fc::Templates::find(kViewerRotatorTemplate);
        w.createObject("ViewerStageSpawner", &place).addComponent<ViewerStageSpawner>();
    }

    void buildCamera(SceneBuild& b) {
        fc::World& w = b.world;
        fc::GameObject& cam = w.createObject("ViewerCam", &b.get("Cameras"));
        cam.setActive(false);
        fc::GameObject& lens = w.createObject("ViewerCam.Lens", &cam);
        lens.transform().localPosition = kLensPosition;
        lens.transform().localRotation = facing(kLensPosition, kLensLookAt);
        auto& camera = lens.addComponent<fc::Camera>();
        camera.fieldOfView = kLensFieldOfView;
        camera.depth = kLensDepth;
        camera.background = Vec4(0.05f, 0.04f, 0.11f, 1);
        lens.addComponent<fc::CameraRenderSettings>();
        // the light comes from over the camera's left shoulder, high
        fc::GameObject& aim = w.createObject("ViewerCam.LightAim", &cam);
        aim.transform().setRotation(facing(kLensPosition + Vec3(0, 4, -3), kViewerPlace + Vec3(0, 1, 0)));
        light_ = &cam.addComponent<LightChangeViewerCam>();
        light_->B = &aim;
        light_->IntensityChange = kViewerLightIntensity;
        light_->IntensityBack = kSelectionLightIntensity;
    }

    void buildScreen(SceneBuild& b) {
        using namespace ui;
        fc::GameObject& canvasObject = panel(b, "GalleryCanvas", b.world.find("ViewerCam"));
        canvasObject.addComponent<fc::Canvas>().sortOrder = kCanvasOrder;
        // from above the advert banner along the bottom edge to under the title
        image(b, "GalleryPagesBackground", &canvasObject, {300, 393}, {570, 614}, kPanelColour);
        banner(b, "GalleryTitle", &canvasObject, {300, 665}, {400, 50}, "GALLERY", 38, {1, 1, 1, 1});
        fc::GameObject& gallery = panel(b, "GalleryPanel", &canvasObject);
        auto& opened = gallery.addComponent<OpenedCharScript>();
        buildPages(b, gallery, opened);
        buildTurnButtons(b, canvasObject);
        fc::GameObject& name =
            banner(b, "ViewerName", &canvasObject, {910, 655}, {520, 60}, "", 40, kNameColour).gameObject();
        name.addComponent<NameChanger>().container = &viewer_->gameObject();
        label(b, "ViewerHint", &canvasObject, {910, 605}, {520, 30}, "Pick a character; hold the arrows to turn it",
              20);
        close_ = &button(b, "GalleryCloseButton", &canvasObject, {1220, 660}, {70, 70}, kCloseColour);
        close_->gameObject().getComponent<fc::Image>()->picture = "GalleryClose close";
    }

    void buildPages(SceneBuild& b, fc::GameObject& gallery, OpenedCharScript& opened) {
        using namespace ui;
        NextCharView* views[kPageCount] = {};
        fc::GameObject* pages[kPageCount] = {};
        for (int p = 0; p < kPageCount; ++p) {
            const std::string id = "GalleryPage" + std::to_string(p + 1);
            pages[p] = &panel(b, id, &gallery, p == 0);
            views[p] = &pages[p]->addComponent<NextCharView>();
            views[p]->thisPage = pages[p];
            label(b, id + ".Number", pages[p], {300, kPageRowY}, {200, 40},
                  std::to_string(p + 1) + " / " + std::to_string(kPageCount), 24);
        }
        for (int slot = 1; slot <= SpawnerViewer::kSlotCount; ++slot)
            buildCharacterButton(b, *pages[(slot - 1) / kPerPage], slot, opened);
        for (int p = 0; p < kPageCount; ++p) {
            const std::string id = "GalleryPage" + std::to_string(p + 1);
            if (p + 1 < kPageCount) {
                views[p]->nextPage = pages[p + 1];
                fc::Button& next = button(b, id + ".Next", pages[p], {470, kPageRowY}, {90, 60}, kControlColour);
                next.gameObject().getComponent<fc::Image>()->picture = "GalleryPage next";
                next.onClick.push_back(fc::bindCall(*views[p], &NextCharView::GonextPage));
            }
            if (p > 0) {
                views[p]->prevPage = pages[p - 1];
                fc::Button& prev = button(b, id + ".Prev", pages[p], {130, kPageRowY}, {90, 60}, kControlColour);
                prev.gameObject().getComponent<fc::Image>()->picture = "GalleryPage back";
                prev.onClick.push_back(fc::bindCall(*views[p], &NextCharView::GoprevPage));
            }
        }
    }

    // A character button: its picture, its name under it; the buttons of characters with a gallery
    // number start unusable and are the ones the save record opens.
    void buildCharacterButton(SceneBuild& b, fc::GameObject& page, int slot, OpenedCharScript& opened) {
        using namespace ui;
        const int cell = (slot - 1) % kPerPage;
        const int row = cell / kColumns, column = cell % kColumns;
        const Vec2 centre{kFirstCell.x + static_cast<float>(column) * kCellStep.x,
                          kFirstCell.y - static_cast<float>(row) * kCellStep.y};
        const int pick = Roster::pickOfViewerSlot(slot);
        const std::string name = characterStats(pick).displayName;
        fc::Button& button =
            ui::button(b, "GalleryButton" + std::to_string(slot), &page, centre, kPortraitSize, kPortraitTint);
        button.gameObject().getComponent<fc::Image>()->picture = iconPicture(pick);
        button.onClick.push_back(fc::bindCall(*viewer_, SpawnerViewer::spawnCharOperation(slot)));
        label(b, "GalleryButton" + std::to_string(slot) + ".Name", &page, centre - Vec2(0, 70), {128, 24}, name, 13);
        if (const int galleryNumber = Roster::galleryNumberOfPick(pick)) {
            button.interactable = false;
            opened.galeryButton(galleryNumber) = &button;
        }
    }

    void buildTurnButtons(SceneBuild& b, fc::GameObject& canvasObject) {
        using namespace ui;
        fc::GameObject& pair = panel(b, "TurnButtons", &canvasObject);
        viewer_->turnAroundButtons = &pair;
        fc::Button& left = button(b, "TurnLeftButton", &pair, {680, 330}, {100, 90}, kControlColour);
        left.gameObject().getComponent<fc::Image>()->picture = "TurnLeft back";
        left.onPointerDown.push_back(fc::bindCall(*viewer_, &SpawnerViewer::turnLeft));
        left.onPointerUp.push_back(fc::bindCall(*viewer_, &SpawnerViewer::turnLeftOff));
        fc::Button& right = button(b, "TurnRightButton", &pair, {1200, 330}, {100, 90}, kControlColour);
        right.gameObject().getComponent<fc::Image>()->picture = "TurnRight next";
        right.onPointerDown.push_back(fc::bindCall(*viewer_, &SpawnerViewer::turnRight));
        right.onPointerUp.push_back(fc::bindCall(*viewer_, &SpawnerViewer::turnRightOff));
        auto& check = canvasObject.addComponent<CheckifRotatorIsNull>();
        check.leftTurnButton = &left.gameObject();
        check.rightTurnButton = &right.gameObject();
        check.ViewerContainer = &viewer_->gameObject();
    }
};

}   // namespace

std::unique_ptr<ScenePart> viewerPart() { return std::make_unique<ViewerPart>(); }

void registerViewerTemplates() {
    fc::Templates::add(kViewerRotatorTemplate, buildRotator);
    fc::Templates::add(kViewerDefaultStage, buildStage);
}

}   // namespace content
