// The partner's hit relay: a block request shows the block flash once at the partner, and the
// flash removes itself.
#include <gtest/gtest.h>

#include "TestWorld.h"
#include "battle/P2TEMP.h"
#include "content/Scene.h"
#include "platform/Templates.h"

namespace relays {

// Puts a lone partner relay into a world, raises its class-wide request and watches the children
// of the relay's object, where the flash appears. SetUp registers the templates before looking one
// up, and runs one frame so that the relay has started before a test raises a request.
class P2TEMP : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        content::registerTemplates();
        fc::GameObject& o = world->createObject("PartnerSide");
        o.transform().localPosition = fc::Vec3(-3.2f, 1.1f, 1.4f);
        relay = &o.addComponent<::P2TEMP>();
        relay->blockedPrefab = fc::Templates::find("BlockFlash");
        point = &o;
        world->begin();
        frames(1);
    }
    fc::GameObject* point = nullptr;
    ::P2TEMP* relay = nullptr;
};

TEST_F(P2TEMP, ABlockRequestShowsOneFlashAtThePartnerThatRemovesItself) {
    ::P2TEMP::partnerBlock = true;
    ::P2TEMP::partnerBlock = true;
    // The request is a flag and not a count, so raising it twice still gives one flash.
    frames(1);
    EXPECT_FALSE(::P2TEMP::partnerBlock);
    ASSERT_EQ(point->children().size(), 1u);
    // The reference turns empty when the flash is destroyed, which lets the loop below notice the
    // removal.
    fc::Ref<fc::GameObject> flash(point->children().front());
    EXPECT_EQ(flash->name, "BlockFlash");
    EXPECT_NEAR(glm::distance(flash->transform().position(), point->transform().position()), 0, 1e-4f);
    frames(3);
    EXPECT_EQ(point->children().size(), 1u);
    for (int i = 0; i < 60 && flash; ++i) frames(1);
    EXPECT_FALSE(flash);
    expectNoContentFaults();
}

TEST_F(P2TEMP, ARequestWithoutItsTemplateIsAContentFaultAndIsStillCleared) {
    relay->blockedPrefab = nullptr;
    ::P2TEMP::partnerBlock = true;
    frames(1);
    EXPECT_FALSE(::P2TEMP::partnerBlock);
    EXPECT_TRUE(point->children().empty());
    // One fault exactly, since the request is cleared even though nothing could be spawned.
    EXPECT_EQ(world->log().contentFaultCount(), 1);
}

}   // namespace relays
