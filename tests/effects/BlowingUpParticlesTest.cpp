// The simple motions of effect objects: the burst mirrors its width, the fly steps along its own
// depth axis every frame, the scroll moves its texture with game time.
#include <gtest/gtest.h>

#include "TestWorld.h"
#include "effects/BlowingUpParticles.h"
#include "effects/UvScroll.h"
#include "effects/fly.h"
#include "platform/Render.h"

namespace effects_test {

class BlowingUpParticles : public WorldTest {};

TEST_F(BlowingUpParticles, MirrorsItsWidthInOneAndAQuarterSecondsBesideTheFlyAndTheScroll) {
    auto& o = world->createObject("burst");
    o.addComponent<::BlowingUpParticles>();
    auto& mover = world->createObject("mover");
    mover.addComponent<fly>();
    auto& scroller = world->createObject("scroller");
    auto& mesh = scroller.addComponent<fc::MeshRenderer>();
    mesh.material = fc::makeMaterial("scrolled", fc::Vec4(1));
    auto& scroll = scroller.addComponent<UvScroll>();
    scroll.scrollSpeed_u = 0.5f;
    scroll.scrollSpeed_v = 0.25f;
    world->begin();
    frames(30);
    EXPECT_NEAR(o.transform().localScale.x, -0.8f, 0.03f);
    frames(15);
    EXPECT_NEAR(o.transform().localScale.x, -1.0f, 0.03f);
    frames(30);
    EXPECT_NEAR(o.transform().localScale.x, -1.0f, 0.03f) << "stays mirrored";
    EXPECT_NEAR(mover.transform().position().z, -0.4f * 75, 0.01f) << "0.4 a frame: 12 units a second at 30 frames";
    const float t = static_cast<float>(world->time());
    EXPECT_NEAR(mesh.material->textureOffset.x, -t * 0.5f, 1e-4f) << "the texture scrolls with game time";
    EXPECT_NEAR(mesh.material->textureOffset.y, -t * 0.25f, 1e-4f);
}

}   // namespace effects_test
