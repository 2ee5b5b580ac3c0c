// The gallery as a person sees it: the authored scene with the gallery open, a character picked
// from the pages, drawn through the gallery's own camera.
#include <string>

#include "GlTest.h"
#include "content/ViewerContent.h"
#include "platform/Log.h"
#include "platform/Templates.h"
#include "viewer/ViewerStageSpawner.h"

namespace gallerywindow {

class SpawnerViewer : public Renderer {
protected:
    void openGallery() {
        content::buildScene(*world);
        world->begin();
        frames(10);
        world->find("ViewerCam")->setActive(true);
        frames(2);
    }
    void tapWidget(const char* name) {
        fc::GameObject* o = world->find(name);
        ASSERT_NE(o, nullptr) << name;
        world->input().queueTap(o->getComponent<fc::Widget>()->screenCentre());
        frames(1);
    }
    void save(const std::string& file) { frontend::writePng(::testing::TempDir() + file, picture); }
    // Share of the pixels around the shown character's centre on screen that have one of its colours.
    double characterShare() {
        const auto contents = frontend::gatherScene(*world);
        fc::GameObject* turntable = world->find("ViewerTurntable");
        std::vector<fc::MeshRenderer*> meshes;
        for (fc::MeshRenderer* m : contents.meshes)
            if (m->gameObject().isDescendantOf(*turntable) && m->gameObject().name.rfind("ViewerRotator", 0) != 0)
                meshes.push_back(m);
        return meshesShare(meshes);
    }
};

TEST_F(SpawnerViewer, PickedCharacterStandsOnTheTurntableInTheGallerysView) {
    openGallery();
    // the default stage, as the main-hero screen's greeting puts it there
    ::ViewerStageSpawner::StagePrefabX = fc::Templates::find(content::kViewerDefaultStage);
    ::ViewerStageSpawner::spawningViewerStage = true;
    tapWidget("GalleryPage1.Next");
    tapWidget("GalleryPage2.Next");
    tapWidget("GalleryButton26");   // base hero 1: always open
    frames(30);
    picture = draw();
    save("gallery_character.png");
    EXPECT_GT(characterShare(), 0.05);
    // held left for a second: the character shows its side and back
    fc::GameObject* left = world->find("TurnLeftButton");
    world->input().queuePointerDown(left->getComponent<fc::Widget>()->screenCentre());
    frames(30);
    picture = draw();
    save("gallery_turned.png");
    EXPECT_GT(characterShare(), 0.05);
}

}   // namespace gallerywindow
