// Every picture the authored scene names is drawn for real: a character's picture names a
// character the window can render, and every other name is one of the window's own symbols —
// none falls back to the tint that stands in for a name nobody knows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SceneTest.h"
#include "battle/AssistEnemyScreen.h"
#include "battle/AssistScreenImage.h"
#include "collection/CollectionDraw.h"
#include "content/BattleStart.h"
#include "content/CharacterPictures.h"
#include "content/CharacterStats.h"
#include "frontend/window/Pictures.h"
#include "platform/GameObject.h"
#include "platform/Templates.h"
#include "platform/Ui.h"
#include "selection/CharSpaceScript.h"
#include "selection/SelectionCamScript.h"

namespace {

struct Named {
    std::string where;
    std::string picture;
};

void collectImages(fc::GameObject& o, std::vector<Named>& out) {
    for (fc::Image* image : o.getComponents<fc::Image>())
        if (!image->picture.empty()) out.push_back({o.name, image->picture});
    for (fc::GameObject* child : o.children()) collectImages(*child, out);
}

void expectReal(const std::vector<Named>& named) {
    for (const Named& n : named) {
        SCOPED_TRACE(n.where);
        const frontend::PictureLook look = frontend::lookOfPicture(n.picture);
        EXPECT_FALSE(look.placeholder) << "\"" << n.picture << "\" falls back to a placeholder";
        if (content::namesCharacterPicture(n.picture)) {
            EXPECT_TRUE(look.character) << n.picture;
        }
    }
}

class Pictures : public SceneTest {};

}   // namespace

TEST_F(Pictures, EveryPictureTheSceneAndTheTemplatesNameIsARealOne) {
    std::vector<Named> named;
    for (fc::GameObject* root : world->roots()) collectImages(*root, named);
    // every template, built under a hidden holder so nothing of it comes to life
    fc::GameObject& holder = world->createObject("TemplateHolder");
    holder.setActive(false);
    for (const std::string& t : fc::Templates::names()) world->instantiate(t, &holder);
    collectImages(holder, named);
    // the pictures the screens keep to show later
    for (SelectionCamScript* hub : world->find("SelectionCam")->getComponentsInChildren<SelectionCamScript>(true))
        for (const std::string* p :
             {&hub->FireJackImage, &hub->PrimeDogBotImage, &hub->UltraNinjaImage, &hub->GoldsilverThanksImage})
            named.push_back({"SelectionCamScript", *p});
    for (fc::GameObject* root : world->roots())
        for (CollectionDraw* draw : root->getComponentsInChildren<CollectionDraw>(true))
            for (int v = 1; v <= CollectionDraw::kCardCount; ++v)
                named.push_back({"CollectionDraw", draw->cardPicture(v)});
    EXPECT_GT(named.size(), 150u);
    expectReal(named);
    EXPECT_EQ(world->log().contentFaultCount(), 0);
}

TEST_F(Pictures, TheBattleShowsEveryFightersOwnPictures) {
    content::requestBattle(*world, {4, 5, 6, 7});
    frames(240);
    using CS = CharSpaceScript;
    const struct {
        const char* what;
        std::string shown, expected;
    } rows[] = {
        {"hero icon", CS::char1Icon, content::iconPicture(4)},
        {"partner icon", CS::char2Icon, content::iconPicture(5)},
        {"enemy icon", CS::char3Icon, content::iconPicture(6)},
        {"second enemy icon", CS::char4Icon, content::iconPicture(7)},
        {"partner portrait", CS::char2Main, content::portraitPicture(5)},
        {"second enemy portrait", CS::char4Main, content::portraitPicture(7)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(row.shown, row.expected);
    }
    // the partner's offers and the second enemy's screen show their pictures, not a blank square
    std::vector<Named> named;
    for (const char* screen : {"AssistAttack", "AssistSpecial", "AssistDefense", "AssistEnemyScreen"}) {
        fc::GameObject& o = object(screen);
        o.setActive(true);
        frames(1);
        for (fc::Image* image : o.getComponentsInChildren<fc::Image>(true))
            if (image->gameObject().name.find("Portrait") != std::string::npos) {
                EXPECT_TRUE(content::characterPictureOf(image->picture))
                    << screen << " shows \"" << image->picture << "\"";
                named.push_back({screen, image->picture});
            }
        o.setActive(false);
    }
    EXPECT_EQ(named.size(), 4u);
    expectReal(named);
}
