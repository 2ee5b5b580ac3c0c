// The aura holds itself at its anchor's origin every frame and removes itself on request.
#include <gtest/gtest.h>

#include "TestWorld.h"
#include "effects/AuraScript.h"

namespace effects_test {

class AuraScript : public WorldTest {};

TEST_F(AuraScript, HoldsItsAnchorsOriginUntilKilled) {
    auto& anchor = world->createObject("anchor");
    anchor.transform().localPosition = fc::Vec3(4, 0, 1);
    auto& aura = world->createObject("aura", &anchor);
    auto& script = aura.addComponent<::AuraScript>();
    world->begin();
    aura.transform().localPosition = fc::Vec3(0.5f, 2, -1);   // pushed off by a track or a parent move
    frames(1);
    EXPECT_FLOAT_EQ(glm::length(aura.transform().localPosition), 0.0f);
    EXPECT_FLOAT_EQ(aura.transform().position().x, 4.0f);

    fc::Ref<fc::GameObject> ref = &aura;
    script.killAura = true;
    frames(1);
    EXPECT_FALSE(ref);
    EXPECT_NE(world->find("anchor"), nullptr) << "only the aura goes";
}

}   // namespace effects_test
