// The gallery through the authored scene: opened as the hub opens it (its camera object switched
// on), pages turned and characters picked by taps at the buttons' places, the turn buttons held
// with a press and a later release, and the partner screen's hand-over removing what it shows.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "SceneTest.h"
#include "app/Helper.h"
#include "app/OpenedCharScript.h"
#include "app/SaveManager.h"
#include "battle/PlayerStat.h"
#include "battle/PlayerTurnScript.h"
#include "battle/XTEMP.h"
#include "content/CharacterStats.h"
#include "content/ViewerContent.h"
#include "platform/MemoryStore.h"
#include "platform/Render.h"
#include "platform/SqliteStore.h"
#include "platform/TempFolder.h"
#include "platform/Templates.h"
#include "selection/Roster.h"
#include "selection/SelectionCamScript.h"
#include "viewer/CheckifRotatorIsNull.h"
#include "viewer/NameChanger.h"
#include "viewer/NextCharView.h"
#include "viewer/SpawnerViewer.h"
#include "viewer/ViewerCharSpawner.h"
#include "viewer/ViewerStageScript.h"
#include "viewer/ViewerStageSpawner.h"

namespace viewertest {

// Drives the gallery with taps and static request flags, then reads the result from the scene: the
// turntable's children, the name label, the stage spawner's children and the pages. GalleryScene
// holds the shared steps, in the order a test needs them: openGallery first, then pick, which
// pages forward, taps a slot's button and waits for the new character. Requests such as a stage or
// a character's removal are raised as flags and take effect in later frames, so the tests step
// frames before they look. Each suite class below is named after the component it exercises.
constexpr int kPerPage = 12;   // character buttons on a page of the authored gallery
constexpr int kPages = 3;

class GalleryScene : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        ::PlayerTurnScript::playState = PlayState::kNoBattle;   // no battle runs, as when the selection hub is open
    }
    ::SpawnerViewer& viewer() { return *object("ViewerTurntable").getComponent<::SpawnerViewer>(); }
    // The gallery opens as the hub's gallery button opens it: its camera object comes on.
    void openGallery() {
        object("ViewerCam").setActive(true);
        frames(1);
    }
    void showPageOf(int slot) {
        for (int page = 1; page < (slot - 1) / kPerPage + 1; ++page)
            tapAndStep("GalleryPage" + std::to_string(page) + ".Next");
    }
    // The hub shows an interstitial every seventh press, which covers the gallery until a person
    // closes it: each tap here is a person's, who closes it first.
    void tapAndStep(const std::string& name) {
        closeAdvert();
        SceneTest::tapAndStep(name);
    }
    // Taps the slot's button on its page and lets the turntable build the new rotator.
    void pick(int slot) {
        showPageOf(slot);
        tapAndStep("GalleryButton" + std::to_string(slot));
        frames(4);
    }
    // The default stage, as the main-hero screen's greeting asks for it.
    void requestDefaultStage() {
        ::ViewerStageSpawner::StagePrefabX = fc::Templates::find(content::kViewerDefaultStage);
        ::ViewerStageSpawner::spawningViewerStage = true;
        frames(1);
    }
    void press(const char* button) {
        world->input().queuePointerDown(object(button).getComponent<fc::Widget>()->screenCentre());
        frames(1);
    }
    void release(const char* button) {
        world->input().queuePointerUp(object(button).getComponent<fc::Widget>()->screenCentre());
        frames(1);
    }
    [[nodiscard]] int rotatorCount() { return static_cast<int>(object("ViewerTurntable").children().size()); }
    [[nodiscard]] std::string shownName() {
        auto* stat = object("ViewerTurntable").getComponentInChildren<PlayerStat>();
        return stat ? stat->Name : std::string();
    }
    [[nodiscard]] std::string nameText() { return object("ViewerName").getComponent<fc::TextBlock>()->text; }
    [[nodiscard]] int stageCount() { return static_cast<int>(object("ViewerStageSpawner").children().size()); }
    [[nodiscard]] bool turnButtonsShown() {
        return object("TurnLeftButton").activeInHierarchy() && object("TurnRightButton").activeInHierarchy();
    }
    [[nodiscard]] bool interactable(int slot) {
        return object("GalleryButton" + std::to_string(slot)).getComponent<fc::Button>()->interactable;
    }
    fc::GameObject& object(const std::string& name) { return SceneTest::object(name); }
};

// Works out the expected name from the roster and the stats table, without looking at any scene
// object.
static std::string nameOfSlot(int slot) { return content::characterStats(Roster::pickOfViewerSlot(slot)).displayName; }

class SpawnerViewer : public GalleryScene {};

TEST_F(SpawnerViewer, EverySlotsButtonShowsItsCharacterOnOneNewRotatorWithItsName) {
    // openChar hands back the flag itself, so assigning to it unlocks the character. Without this
    // the locked buttons would ignore their taps.
    for (int g = 1; g <= OpenedCharScript::kGalleryCount; ++g) OpenedCharScript::openChar(g, world->log()) = true;
    openGallery();
    EXPECT_EQ(rotatorCount(), 0) << "the gallery is empty until a character is picked";
    for (int slot = 1; slot <= ::SpawnerViewer::kSlotCount; ++slot) {
        SCOPED_TRACE("slot " + std::to_string(slot));
        // Turns the page just before slots 13 and 25, the first ones of pages 2 and 3: (13 - 1) /
        // 12 gives page 1's button and (25 - 1) / 12 gives page 2's.
        if (slot > 1 && (slot - 1) % kPerPage == 0)
            tapAndStep("GalleryPage" + std::to_string((slot - 1) / kPerPage) + ".Next");
        // Read after any page turn, so that the pick is the one press between the two readings.
        // From 5 the count goes to 6, and from 6 back to 1.
        const int touches = SelectionCamScript::numberOfTouches;
        tapAndStep("GalleryButton" + std::to_string(slot));
        EXPECT_EQ(::SpawnerViewer::modelToSpawn, slot);
        // the hub starts the count over at 1 once a press takes it past 6 (and asks for an advert)
        EXPECT_EQ(SelectionCamScript::numberOfTouches, touches + 1 > 6 ? 1 : touches + 1)
            << "a pick is a counted press";
        EXPECT_FALSE(turnButtonsShown()) << "the old rotator went at once";
        frames(3);
        EXPECT_EQ(rotatorCount(), 1) << "the new rotator replaces the old one within three frames";
        EXPECT_EQ(shownName(), nameOfSlot(slot));
        // The turn buttons act on RotatorTransform, so it has to follow each replacement and not
        // stay with the rotator that left.
        EXPECT_EQ(viewer().RotatorTransform.get(), viewer().currentCharRotator.get());
        EXPECT_FLOAT_EQ(viewer().YRotation, 1) << "every new character starts from the starting pose";
        EXPECT_TRUE(turnButtonsShown());
        frames(1);
        EXPECT_EQ(nameText(), nameOfSlot(slot)) << "the name follows once the new character exists";
    }
    expectNoContentFaults();
}

TEST_F(SpawnerViewer, TurnsOnlyWhileATurnButtonIsHeldAndStopsAtItsLimit) {
    openGallery();
    // The turning tests need a character, because the turn buttons are hidden while the turntable
    // is empty.
    pick(26);
    const float dt = 1.0f / 30;
    struct Row {
        const char* name;
        const char* held;
        int frames;
        float expected;
    };
    // pressed on the first frame, turning from that frame's update on
    const Row rows[] = {
        {"left, a few frames", "TurnLeftButton", 6, 1.0f - 6 * dt},
        {"left, past the limit", "TurnLeftButton", 60, -0.26f},
        {"right, a few frames", "TurnRightButton", 6, 1.0f + 6 * dt},
        {"right, past the limit", "TurnRightButton", 60, 2.0f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row starts from the rest value, so its expected figure does not depend on where the
        // row before stopped.
        viewer().YRotation = 1;
        // Queued directly, because press() would step a frame of its own and add one more turn.
        // Six frames then give exactly 1 - 6/30 = 0.8 to the left.
        world->input().queuePointerDown(object(row.held).getComponent<fc::Widget>()->screenCentre());
        frames(row.frames);
        // The 60-frame rows run into a limit. Going left from 1, the 38th step is the first past
        // -0.26, at about -0.267, so one frame's turn has to be allowed.
        if (row.frames > 30)
            EXPECT_NEAR(viewer().YRotation, row.expected, dt) << "stops within one frame's turn of the limit";
        else EXPECT_NEAR(viewer().YRotation, row.expected, 1e-4f);
        release(row.held);
        // Read after the release has had its frame, so that the comparison covers just the frames
        // in which no button is down.
        const float released = viewer().YRotation;
        frames(10);
        EXPECT_FLOAT_EQ(viewer().YRotation, released) << "nothing turns once the button is let go";
    }
    // two fingers, one on each button: both rules in the same frame, which cancel out
    viewer().YRotation = 1;
    // Calls the handlers directly to hold both directions at once. Each frame then adds and takes
    // away 1/30, and letting go of the left leaves the right one turning, to 1.1 after three
    // frames.
    viewer().turnLeft();
    viewer().turnRight();
    frames(10);
    EXPECT_FLOAT_EQ(viewer().YRotation, 1);
    viewer().turnLeftOff();
    frames(3);
    EXPECT_NEAR(viewer().YRotation, 1 + 3 * dt, 1e-4f);
    viewer().turnRightOff();
    expectNoContentFaults();
}

TEST_F(SpawnerViewer, HeldTurnShowsTheCharactersBackAndTheRestPoseFacesTheCamera) {
    openGallery();
    pick(26);
    frames(60);
    fc::GameObject& lens = object("ViewerCam.Lens");
    // Gives the cosine of the angle between the character's front and the direction to the lens:
    // near 1 when it looks at the camera, 0 side on, and negative when its back is turned.
    auto facingCamera = [&] {
        fc::GameObject* rotator = viewer().currentCharRotator.get();
        const fc::Vec3 front = rotator->transform().rotation() * fc::Vec3(-1, 0, 0);   // the rig's front
        const fc::Vec3 toCamera = glm::normalize(lens.transform().position() - rotator->transform().position());
        return glm::dot(front, toCamera);
    };
    EXPECT_GT(facingCamera(), 0.8f) << "at rest the character faces the camera";
    press("TurnLeftButton");
    // With the frame inside press() this is 46 frames, more than the 38 that take the turn from 1
    // to its left limit.
    frames(45);
    release("TurnLeftButton");
    EXPECT_LT(facingCamera(), 0) << "held left, it turns its back";
    press("TurnRightButton");
    // 61 frames to the right bring the value from about -0.27 to about 1.77, well past the rest
    // value of 1.
    frames(60);
    release("TurnRightButton");
    frames(30);
    EXPECT_GT(facingCamera(), 0.8f) << "held right, it comes back round";
}

TEST_F(SpawnerViewer, LockedButtonsFollowTheStoredSaveRecordAndDoNothing) {
    // a launch with a stored record that opens gallery characters 1 and 3 (and bit 0)
    world.reset();
    // The record has to be in the store before the new world is built on it, since it is read
    // during start-up.
    auto store = std::make_shared<fc::MemoryStore>();
    SaveState record;
    // Bit n stands for gallery number n, so 1 + 2 + 8 = 11 sets bits 0, 1 and 3.
    record.charOpen = 1 + 2 + 8;
    store->setString(::SaveManager::kSaveKey, Helper::Serialize(record));
    world = std::make_unique<fc::World>(fc::WorldSettings{}, withStore(store));
    content::buildScene(*world);
    world->begin();
    // 40 frames are 1.33 s, enough for that second to pass before the buttons are looked at.
    frames(40);   // the record opens its characters a second after start-up
    openGallery();
    for (int slot = 1; slot <= ::SpawnerViewer::kSlotCount; ++slot) {
        SCOPED_TRACE("slot " + std::to_string(slot));
        const int galleryNumber = Roster::galleryNumberOfPick(Roster::pickOfViewerSlot(slot));
        // A gallery number of 0 marks a character that needs no unlocking, so its button is open
        // whatever the record says.
        const bool open = galleryNumber == 0 || galleryNumber == 1 || galleryNumber == 3;
        EXPECT_EQ(interactable(slot), open) << "gallery number " << galleryNumber;
    }
    const int touches = SelectionCamScript::numberOfTouches;
    // Slots 2 and 3 are both on the first page, so no page has to be turned before the taps.
    tapAndStep("GalleryButton2");   // BlackFireJack, still locked
    frames(4);
    EXPECT_EQ(rotatorCount(), 0) << "a locked button does nothing";
    EXPECT_EQ(SelectionCamScript::numberOfTouches, touches);
    tapAndStep("GalleryButton3");   // DogBotPlus, opened by the record
    frames(4);
    EXPECT_EQ(shownName(), nameOfSlot(3));
    expectNoContentFaults();
}

TEST_F(SpawnerViewer, CharacterUnlockedInOneLaunchIsOpenInTheGalleryOfTheNext) {
    fc::test::TempFolder folder;
    const auto file = folder.path() / "save.db";
    // Stands for one run of the game. The old world is dropped before the next is built on the
    // same file, so what the second launch knows about the unlock comes from save.db.
    auto launch = [&] {
        world.reset();
        world = std::make_unique<fc::World>(fc::WorldSettings{}, withStore(std::make_shared<fc::SqliteStore>(file)));
        content::buildScene(*world);
        world->begin();
        frames(40);
    };
    // 17 is a pick number. The save record counts by gallery number and the buttons by slot, so
    // both are looked up from it.
    const int galleryNumber = Roster::galleryNumberOfPick(17);   // BlackFireJack, fused from FireJack
    const int slot = Roster::viewerSlotOfPick(17);
    launch();
    openGallery();
    EXPECT_FALSE(interactable(slot));
    // the unlock a fusion into it requests: the flag for this run, the bit for the record
    ::SaveManager::charToOpen = galleryNumber;
    OpenedCharScript::openChar(galleryNumber, world->log()) = true;
    ::SaveManager::executeSave = true;
    // The save is a request flag, so frames have to pass for the record to be written before the
    // world is replaced.
    frames(2);

    launch();
    EXPECT_TRUE(::SaveManager::notFirstGame);
    openGallery();
    EXPECT_TRUE(interactable(slot)) << "the record opened it again at start-up";
    pick(slot);
    EXPECT_EQ(shownName(), "BlackFireJack");
}

TEST_F(SpawnerViewer, BackKeyClosesTheGalleryOpenedFromTheHubAndBringsTheHubBackWithoutPausing) {
    ASSERT_TRUE(runUntil([&] { return object("SelectionCanvas").activeInHierarchy(); }, 200)) << "the hub comes up";
    frames(2);
    // the main-hero screen's greeting shows the gallery button
    object("ViewerButton").setActive(true);
    frames(1);
    closeLaunchNotice();
    tapAndStep("ViewerButton");
    frames(1);
    ASSERT_TRUE(object("ViewerCam").activeInHierarchy()) << "the hub's gallery button opens the gallery";
    fc::Camera* hubCamera = object("SelectionCam").getComponentInChildren<fc::Camera>(true);
    EXPECT_FALSE(hubCamera->isEnabled()) << "the hub's camera is off while the gallery is open";
    EXPECT_FALSE(object("ViewerButton").activeSelf());
    EXPECT_FALSE(object("MapButton").activeSelf());
    for (const char* screen : {"SelectionCanvas", "MainCanvas"})
        EXPECT_FALSE(object(screen).getComponent<fc::Canvas>()->isShown())
            << screen << " is drawn through the hub's camera";
    pick(26);
    EXPECT_EQ(shownName(), nameOfSlot(26));

    world->input().queueBackKey();
    frames(3);
    EXPECT_FALSE(object("ViewerCam").activeInHierarchy()) << "the back key closed the gallery";
    EXPECT_FALSE(object("PauseMenu").activeSelf()) << "and did not pause";
    EXPECT_EQ(world->timeScale(), 1);
    EXPECT_TRUE(hubCamera->isEnabled());
    EXPECT_TRUE(object("ViewerButton").activeInHierarchy()) << "the hub's objects are back";
    EXPECT_TRUE(object("MapButton").activeInHierarchy());
    EXPECT_TRUE(object("SelectionCanvas").getComponent<fc::Canvas>()->isShown());
    EXPECT_EQ(rotatorCount(), 1) << "the character stays on the turntable for the next visit";
    expectNoContentFaults();
}

class CheckifRotatorIsNull : public GalleryScene {};

TEST_F(CheckifRotatorIsNull, TurnButtonsShowOnlyWhileACharacterIsShown) {
    openGallery();
    EXPECT_FALSE(turnButtonsShown()) << "no character yet";
    pick(27);
    EXPECT_TRUE(turnButtonsShown());
    ::ViewerCharSpawner::destroyingTheViewerCharacter = true;
    // 9 frames are 0.3 s, past the 0.2 s that the removal waits.
    frames(9);
    EXPECT_EQ(rotatorCount(), 0);
    EXPECT_FALSE(turnButtonsShown()) << "the character left with the hand-over";
    expectNoContentFaults();
}

class ViewerCharSpawner : public GalleryScene {};

TEST_F(ViewerCharSpawner, HandOverToBattleRemovesTheStageAndTheCharacter) {
    // Puts a stage up first, so that the hand-over has both a stage and a character to remove.
    requestDefaultStage();
    EXPECT_EQ(stageCount(), 1);
    openGallery();
    pick(28);
    // the gallery closes and the partner screen hands the pair over
    object("ViewerCam").setActive(false);
    ::ViewerStageScript::ViewerStageDestroyer = true;
    ::ViewerCharSpawner::destroyingTheViewerCharacter = true;
    // Two frames are 0.07 s, inside the character's 0.2 s wait. The six below bring it to 0.27 s,
    // just past it.
    frames(2);
    EXPECT_EQ(stageCount(), 0) << "the stage goes at the end of the frame it sees the request";
    EXPECT_EQ(rotatorCount(), 1) << "the character waits 0.2 seconds";
    frames(6);
    EXPECT_EQ(rotatorCount(), 0);
    // The viewer's reference is emptied as well, and the request flag is lowered without the
    // test's help, so the next character is not removed by an old request.
    EXPECT_TRUE(viewer().currentCharRotator.isEmpty());
    EXPECT_FALSE(::ViewerCharSpawner::destroyingTheViewerCharacter);
    expectNoContentFaults();
}

TEST_F(ViewerCharSpawner, RemovalAskedWhileNothingWasShownSparesTheNextPick) {
    // the pair went to battle without the gallery ever being opened
    ::ViewerCharSpawner::destroyingTheViewerCharacter = true;
    frames(5);
    openGallery();
    pick(29);
    // Half a second, longer than the removal's wait, so a request left over from before the pick
    // would have taken the character by now.
    frames(15);
    EXPECT_EQ(rotatorCount(), 1);
    EXPECT_EQ(shownName(), nameOfSlot(29));
}

TEST_F(ViewerCharSpawner, SlotOutsideTheGallerysSpawnsARotatorWithNoCharacter) {
    openGallery();
    for (int slot : {0, ::SpawnerViewer::kSlotCount + 1}) {
        SCOPED_TRACE(slot);
        viewer().spawnChar(slot);
        frames(4);
        EXPECT_EQ(rotatorCount(), 1);
        EXPECT_EQ(shownName(), "");
    }
}

class ViewerStageSpawner : public GalleryScene {};

TEST_F(ViewerStageSpawner, EachGreetingReplacesTheStageAndOnlyTheFirstAsksForTheHitRelaysTest) {
    for (int greeting = 1; greeting <= 3; ++greeting) {
        SCOPED_TRACE("greeting " + std::to_string(greeting));
        // the main-hero screen's greeting: remove the old stage, then spawn the default one
        ::ViewerStageScript::ViewerStageDestroyer = true;
        // Gives an old stage time to go while the flag is up. The flag is lowered before the next
        // stage is asked for, so that the new one is not taken for the old.
        frames(6);
        ::ViewerStageScript::ViewerStageDestroyer = false;
        // Cleared so that a raised flag below stems from this greeting. testAll is not cleared
        // here, so it must have dropped by itself before the second greeting is checked.
        XTEMP::highEnemyHit = false;
        ::ViewerStageSpawner::StagePrefabX = fc::Templates::find(content::kViewerDefaultStage);
        ::ViewerStageSpawner::spawningViewerStage = true;
        frames(1);
        EXPECT_EQ(stageCount(), 1);
        EXPECT_EQ(XTEMP::testAll || XTEMP::highEnemyHit, greeting == 1);
        frames(2);
    }
    expectNoContentFaults();
}

class NextCharView : public GalleryScene {};

// Every hero a player can field as the main hero has a button in the gallery, under its own name:
// the seven base heroes and the 25 fused characters.
TEST_F(NextCharView, EveryBaseHeroAndFusedCharacterHasAButtonShowingIt) {
    for (int g = 1; g <= OpenedCharScript::kGalleryCount; ++g) OpenedCharScript::openChar(g, world->log()) = true;
    std::map<std::string, std::string> buttonOf;   // the name under a button -> the button
    for (int page = 1; page <= kPages; ++page)
        for (fc::Button* b : object("GalleryPage" + std::to_string(page)).getComponentsInChildren<fc::Button>(true))
            if (fc::GameObject* label = world->find(b->gameObject().name + ".Name"))
                buttonOf[label->getComponent<fc::TextLabel>()->text] = b->gameObject().name;
    openGallery();
    for (int pick = 1; pick <= Roster::kLastPick; ++pick) {
        const CharacterKind kind = Roster::entry(pick)->kind;
        if (kind != CharacterKind::Base && kind != CharacterKind::Fused) continue;
        const std::string name = content::characterStats(pick).displayName;
        SCOPED_TRACE(name);
        const auto found = buttonOf.find(name);
        ASSERT_NE(found, buttonOf.end()) << "pick " << pick << " has no gallery button";
        const int slot = std::stoi(found->second.substr(std::string("GalleryButton").size()));
        this->pick(slot);
        EXPECT_EQ(shownName(), name);
        EXPECT_EQ(nameText(), name);
        // back to the first page for the next one
        for (int page = (slot - 1) / kPerPage + 1; page > 1; --page)
            tapAndStep("GalleryPage" + std::to_string(page) + ".Prev");
    }
    expectNoContentFaults();
}

TEST_F(NextCharView, PagesCoverEverySlotOnceWithPageButtonsOnlyWhereAPageFollows) {
    int buttons = 0;
    for (int page = 1; page <= kPages; ++page) {
        SCOPED_TRACE("page " + std::to_string(page));
        const std::string id = "GalleryPage" + std::to_string(page);
        EXPECT_EQ(world->find(id + ".Prev") != nullptr, page > 1) << "the first page has no way back";
        EXPECT_EQ(world->find(id + ".Next") != nullptr, page < kPages) << "the last page has no way on";
        // Passing true takes in inactive objects, which is needed because pages are hidden at this
        // point. Counting by name prefix leaves out the Prev and Next buttons.
        for (fc::Button* b : object(id).getComponentsInChildren<fc::Button>(true))
            if (b->gameObject().name.rfind("GalleryButton", 0) == 0) ++buttons;
    }
    EXPECT_EQ(buttons, ::SpawnerViewer::kSlotCount);
    // The total alone could hide a missing button behind a doubled one, so each gallery number is
    // also traced to its pick, its slot and a button of that name.
    for (int g = 1; g <= Roster::kGalleryCount; ++g) {
        SCOPED_TRACE("gallery number " + std::to_string(g));
        EXPECT_NE(
            world->find("GalleryButton" + std::to_string(Roster::viewerSlotOfPick(Roster::pickOfGalleryNumber(g)))),
            nullptr);
    }

    openGallery();
    // Joins the numbers of the active pages, so "1" also proves that the others are off. Two pages
    // left on together would read "12".
    auto shown = [&] {
        std::string s;
        for (int page = 1; page <= kPages; ++page)
            if (object("GalleryPage" + std::to_string(page)).activeSelf()) s += std::to_string(page);
        return s;
    };
    EXPECT_EQ(shown(), "1");
    tapAndStep("GalleryPage1.Next");
    EXPECT_EQ(shown(), "2");
    tapAndStep("GalleryPage2.Next");
    EXPECT_EQ(shown(), "3");
    tapAndStep("GalleryPage3.Prev");
    EXPECT_EQ(shown(), "2");
    tapAndStep("GalleryPage2.Prev");
    EXPECT_EQ(shown(), "1");
    expectNoContentFaults();
}

class NameChanger : public GalleryScene {};

// The pair went to battle since the last visit and took the shown character with it: the gallery
// opens again over an empty turntable with no name over it.
TEST_F(NameChanger, ReopenedOverAnEmptyTurntableShowsNoName) {
    openGallery();
    pick(26);
    ASSERT_EQ(nameText(), nameOfSlot(26));
    object("ViewerCam").setActive(false);
    ::ViewerCharSpawner::destroyingTheViewerCharacter = true;
    frames(10);
    ASSERT_EQ(rotatorCount(), 0);
    openGallery();
    EXPECT_EQ(nameText(), "");
    EXPECT_FALSE(turnButtonsShown());
    pick(27);
    EXPECT_EQ(nameText(), nameOfSlot(27)) << "the next pick is named as before";
    expectNoContentFaults();
}

TEST_F(NameChanger, QuickSecondPickEndsShowingTheSecondCharactersName) {
    openGallery();
    // Slots 26 and 27 are both on page 3, so turning the pages once serves both taps.
    showPageOf(26);
    tapAndStep("GalleryButton26");
    tapAndStep("GalleryButton27");   // before the first rotator is finished
    // Counted from the second pick, which needs four frames for its rotator and its name, so the
    // first pick's lookup has also had time to do harm.
    frames(6);
    EXPECT_EQ(rotatorCount(), 1);
    EXPECT_EQ(nameText(), nameOfSlot(27));
    expectNoContentFaults();
}

// A second pick at any moment of the first one's build, the frame its name is looked up included:
// the name that stays is the second character's, and no lookup reaches for a character gone.
TEST_F(NameChanger, ASecondPickAtAnyMomentEndsShowingTheSecondCharactersName) {
    openGallery();
    showPageOf(26);
    // The rotator is ready by the third frame and the name by the fourth, so waits of 0 to 6 fall
    // before, on and after both. From the second round on, the turntable still holds character 27
    // when 26 is picked.
    for (int wait = 0; wait <= 6; ++wait) {
        SCOPED_TRACE("second pick " + std::to_string(wait) + " frames after the first");
        tapAndStep("GalleryButton26");
        frames(wait);
        tapAndStep("GalleryButton27");
        frames(8);
        EXPECT_EQ(rotatorCount(), 1);
        EXPECT_EQ(nameText(), nameOfSlot(27));
    }
    // Checked after all the rounds, so a lookup that failed in one of them is caught even where
    // the right name was showing in the end.
    expectNoContentFaults();
}

}   // namespace viewertest
