// Wiring the scene by name: the authored scene finds every object it names, and a name that is
// not there is one counted content fault that leaves nothing behind in the scene.
#include <gtest/gtest.h>

#include <string>

#include "TestWorld.h"
#include "content/Scene.h"
#include "content/SceneParts.h"
#include "platform/GameObject.h"

namespace scenebuildtest {

class SceneBuild : public WorldTest {};

TEST_F(SceneBuild, AuthoredSceneWiresEveryNameItUses) {
    content::buildScene(*world);
    expectNoContentFaults();
    for (fc::GameObject* root : world->roots()) {
        EXPECT_EQ(root->name.find("(missing)"), std::string::npos) << root->name;
        EXPECT_EQ(world->find(root->name + " (missing)"), nullptr) << root->name;
    }
    world->begin();
    frames(3);
    expectNoContentFaults();
}

TEST_F(SceneBuild, MissingNameIsOneCountedFaultAndLeavesItsReferenceEmpty) {
    world->createObject("Here");
    const std::size_t objects = world->objectCount();
    fc::Ref<fc::GameObject> wired;
    {
        content::SceneBuild b{*world};
        EXPECT_EQ(&b.get("Here"), world->find("Here"));
        fc::GameObject& missing = b.get("Nowhere");
        missing.setActive(false);   // what wiring does with it lands on the stand-in
        wired = &missing;
        EXPECT_EQ(b.missingCount(), 1);
    }
    EXPECT_EQ(world->log().contentFaultCount(), 1);
    EXPECT_TRUE(world->log().hasLine(
        "content fault: the scene has no object named \"Nowhere\"; what is wired to it stays empty"));
    EXPECT_EQ(world->objectCount(), objects) << "no placeholder joins the scene";
    EXPECT_FALSE(wired) << "once the scene is built, a reference wired to a missing name reads empty";
}

}   // namespace scenebuildtest
