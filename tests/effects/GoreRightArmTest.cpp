// Gore's right hand, on the authored templates of its line: the special brings out the bazooka,
// an energy attack's right-hand throw is the energy ball as everyone's is (it once brought out a
// bazooka that vanished at once).
#include <gtest/gtest.h>

#include <string>

#include "SceneTest.h"
#include "battle/HealthBarScript.h"
#include "battle/PlayerTurnScript.h"
#include "content/CharacterStats.h"
#include "platform/Animator.h"
#include "selection/SelectionCamScript.h"

namespace gore_arm_test {

class GoreRightArm : public SceneTest {
protected:
    // How many objects named `name` stand under the fighter's right fist.
    int underRightFist(fc::GameObject& fighter, const std::string& name) {
        fc::GameObject* fist = fighter.findDescendant("FistR");
        if (!fist) {
            ADD_FAILURE() << fighter.name << " has no right fist";
            return 0;
        }
        int n = 0;
        for (fc::GameObject* c : fist->children()) n += c->name == name;
        return n;
    }
};

TEST_F(GoreRightArm, EnergyAttacksThrowTheBallAndOnlyTheSpecialBringsOutTheBazooka) {
    frames(160);   // past the start-up, whose main-hero screen clears the stage for a new pick
    HealthBarScript::DestroyPrefChar = false;
    SelectionCamScript::destroyDummy = false;
    PlayerTurnScript::playState = PlayState::kNoBattle;
    object("SelectionRoot").setActive(true);   // a selection dummy: its moves hand nothing back
    for (int pick : {2, 18}) {
        const std::string name = content::characterStats(pick).templateName;
        SCOPED_TRACE(name);
        fc::Ref<fc::GameObject> fighter = world->instantiate(name, &object("Container1"));
        ASSERT_TRUE(fighter);
        frames(20);
        fc::Ref<fc::Animator> anim = fighter->getComponent<fc::Animator>();
        for (const char* attack : {"Energy1", "Energy3"}) {   // the right hand throws in both
            SCOPED_TRACE(attack);
            anim->playFromStart(attack);
            int balls = 0, bazookas = 0;
            for (int f = 0; f < 60 && anim->isInState(attack); ++f) {
                frames(1);
                balls += underRightFist(*fighter, "EnergyBall");
                bazookas += underRightFist(*fighter, "GoreBazooka");
            }
            EXPECT_GT(balls, 0) << "the right hand throws the energy ball";
            EXPECT_EQ(bazookas, 0) << "no bazooka outside the special";
        }
        anim->play("Special");
        int bazookas = 0;
        for (int f = 0; f < 600 && anim->isInState("Special") && !anim->hasFinished(); ++f) {
            frames(1);
            bazookas += underRightFist(*fighter, "GoreBazooka");
        }
        EXPECT_GT(bazookas, 0) << "the special brings out the bazooka";
        fighter->destroy();
        frames(1);
    }
}

}   // namespace gore_arm_test
