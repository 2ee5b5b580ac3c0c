// The gallery panel makes the buttons of open characters usable each time it is shown, and
// never takes that back.
#include <gtest/gtest.h>

#include <memory>

#include "TestWorld.h"
#include "app/Helper.h"
#include "app/OpenedCharScript.h"
#include "app/SaveManager.h"
#include "platform/MemoryStore.h"
#include "platform/Ui.h"

namespace openedtest {

using OC = ::OpenedCharScript;

// Builds a gallery panel of 25 buttons in a test world and reads the outcome back as one bit mask.
// The bits of a stored record turn into static open flags some time after the world begins, and
// the panel makes the matching buttons interactable when it is activated or when checkOpenedOnLoad
// runs. buildPanel creates its objects in the current world, so a test that wants its own store
// must replace world first.
class OpenedCharScript : public WorldTest {
protected:
    // The gallery panel, built inactive, with its 25 buttons non-interactable.
    void buildPanel() {
        panel = &world->createObject("Gallery");
        // Hidden before the script is added, so the panel is not shown while its button fields are
        // still null.
        panel->setActive(false);
        script = &panel->addComponent<OC>();
        for (int i = 1; i <= OC::kGalleryCount; ++i) {
            auto& b = world->createObject("GalleryButton" + std::to_string(i), panel).addComponent<fc::Button>();
            b.interactable = false;
            script->galeryButton(i) = &b;
        }
    }
    // Button i sits at bit i, so bit 0 stays clear and the highest bit used is 25, which fits an
    // int.
    [[nodiscard]] int interactableMask() {
        int mask = 0;
        for (int i = 1; i <= OC::kGalleryCount; ++i)
            if (script->galeryButton(i)->interactable) mask |= 1 << i;
        return mask;
    }
    fc::GameObject* panel = nullptr;
    OC* script = nullptr;
};

TEST_F(OpenedCharScript, StoredElevenOpensButtonsOneAndThreeWhenThePanelIsNextShown) {
    auto store = std::make_shared<fc::MemoryStore>();
    SaveState s;
    // 11 is 1 + 2 + 8, so bits 0, 1 and 3 are set. Bit 0 has no button, which leaves buttons 1 and
    // 3 and the mask 2 + 8 expected below.
    s.charOpen = 11;
    store->setString(::SaveManager::kSaveKey, Helper::Serialize(s));
    world = std::make_unique<fc::World>(fc::WorldSettings{}, withStore(store));
    world->createObject("SaveManager").addComponent<::SaveManager>();
    buildPanel();
    world->begin();

    panel->setActive(true);   // shown before the record's flags are opened
    EXPECT_EQ(interactableMask(), 0);
    panel->setActive(false);
    world->frames(31);
    EXPECT_TRUE(OC::OpenChar1);
    EXPECT_TRUE(OC::OpenChar3);
    EXPECT_EQ(interactableMask(), 0) << "a hidden panel waits";
    panel->setActive(true);
    EXPECT_EQ(interactableMask(), 2 + 8);
    expectNoContentFaults();
}

TEST_F(OpenedCharScript, CheckOpenedOnLoadOnlyEverOpensButtons) {
    buildPanel();
    world->begin();
    panel->setActive(true);
    OC::OpenChar25 = true;
    OC::OpenChar7 = true;
    script->galeryButton(12)->interactable = true;   // opened by the scene itself
    script->checkOpenedOnLoad();
    EXPECT_EQ(interactableMask(), (1 << 7) | (1 << 12) | (1 << 25));
    OC::OpenChar7 = false;
    script->checkOpenedOnLoad();
    EXPECT_TRUE(script->galeryButton(7)->interactable) << "never made non-interactable again";
    expectNoContentFaults();
}

TEST_F(OpenedCharScript, NumberedAccessorsReachTheNamedFields) {
    buildPanel();
    EXPECT_EQ(&OC::openChar(1, world->log()), &OC::OpenChar1);
    EXPECT_EQ(&OC::openChar(13, world->log()), &OC::OpenChar13);
    EXPECT_EQ(&OC::openChar(25, world->log()), &OC::OpenChar25);
    EXPECT_EQ(&script->galeryButton(1), &script->galeryButton1);
    EXPECT_EQ(&script->galeryButton(25), &script->galeryButton25);
    // The lookups above must leave the count at 0, so that the 1 expected below comes from number
    // 26 alone.
    EXPECT_EQ(world->log().contentFaultCount(), 0);
    (void)OC::openChar(26, world->log());
    EXPECT_EQ(world->log().contentFaultCount(), 1) << "a number past 25 is a fault, answered with a stand-in";
}

}   // namespace openedtest
