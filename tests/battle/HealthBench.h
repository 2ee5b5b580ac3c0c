// A small battle for the health bar tests: the authored health bar panel, role containers with a
// statistics component each (its own frame work switched off, so the test sets the published
// values), animators for the main hero and the enemy, and frames of 1/30 s.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "TestWorld.h"
#include "battle/CharStatusScript.h"
#include "battle/HealthBarScript.h"
#include "battle/PlayerStat.h"
#include "battle/PlayerTurnScript.h"
#include "content/BattleScreens.h"
#include "platform/Animator.h"
#include "platform/Audio.h"
#include "platform/Log.h"
#include "platform/Ui.h"
#include "platform/World.h"
#include "selection/CharSpaceScript.h"
#include "staging/IntroCam.h"

namespace healthtest {

// Each call builds a separate controller, so the hero and the enemy share no states or parameters.
// Only idle loops; the other three are one-shot clips that last 1 s, which is 30 of the bench's
// frames.
inline std::shared_ptr<fc::AnimatorController> fighterController() {
    auto c = std::make_shared<fc::AnimatorController>();
    c->name = "bench";
    for (const char* s : {"idle", "Special", "Died", "Attack"}) {
        fc::Clip clip;
        clip.length = 1;
        // The conversion to std::string makes this compare the text. Two plain char pointers would
        // be compared by address.
        clip.loop = std::string(s) == "idle";
        c->states.emplace_back(s, clip);
    }
    c->defaultState = "idle";
    c->parameters = {{"EnemyNormalAttack", false}, {"isDead", false}};
    return c;
}

// The defaults describe a duel with one enemy. The bench's constructor reads these values once, so
// changing a setup afterwards has no effect on a bench already built.
struct BattleSetup {
    int enemies = 1;   // EnemyTotalNumber
    // Decides only whether enemy2Container gets a child. The container itself is made either way.
    bool secondEnemyWaiting = false;
    float heroHealth = 1000;
    float enemyHealth = 1000;
    int enemyLevel = 3;
    float partnerFill = 30;   // seconds
};

// Owns the world, and the raw pointers below lead into it, so they hold only as long as the bench
// does. A test builds the bench, adjusts values, calls startBattle() and then steps with frames(),
// reading the panel back by object name.
class HealthBench {
public:
    explicit HealthBench(const BattleSetup& setup = {}) {
        world = std::make_unique<fc::World>();

        // The class-wide fields are filled after the world is made and before begin(), so the
        // names, icons and enemy count are in place when the scene starts.
        CharSpaceScript::EnemyTotalNumber = setup.enemies;
        CharSpaceScript::char1Icon = "heroIcon";
        CharSpaceScript::char2Icon = "partnerIcon";
        CharSpaceScript::char3Icon = "enemyIcon";
        CharSpaceScript::char4Icon = "secondEnemyIcon";
        IntroCam::PartnerFill = setup.partnerFill;
        PlayerStat::playerName = "Hero";
        PlayerStat::enemy1Name = "First";
        PlayerStat::enemy2Name = "Second";

        // The hero's level is fixed at 3; only the enemy's level comes from the setup.
        hero = &fighter("playerContainer", 1, setup.heroHealth, 3);
        enemy = &fighter("enemy1Container", 3, setup.enemyHealth, setup.enemyLevel);
        world->createObject("partnerContainer").addComponent<CharStatusScript>().StatusNumber = 2;
        fc::GameObject& second = world->createObject("enemy2Container");
        second.addComponent<CharStatusScript>().StatusNumber = 4;
        if (setup.secondEnemyWaiting) world->createObject("waiting", &second);

        heroAnim = &hero->gameObject().addComponent<fc::Animator>();
        heroAnim->controller = fighterController();
        enemyAnim = &enemy->gameObject().addComponent<fc::Animator>();
        enemyAnim->controller = fighterController();
        // The turn controller is given the animators on the containers, not ones on the character
        // children that hold the statistics.
        PlayerTurnScript::mainAnim = fc::Ref<fc::Animator>(heroAnim);
        PlayerTurnScript::enemyAnim = fc::Ref<fc::Animator>(enemyAnim);

        bar = &content::buildHealthBarPanel(*world);
        // These lookups rely on the exact names used above, and the panel is wired before begin().
        bar->playerContainer = world->find("playerContainer");
        bar->partnerContainer = world->find("partnerContainer");
        bar->enemy1Container = world->find("enemy1Container");
        bar->enemy2Container = &second;
        world->begin();
    }
    ~HealthBench() { world.reset(); }

    // Shows the panel as the intro does (the fighters have published their values on the way, and
    // the containers counted them), then starts the battle as the turn controller does.
    void startBattle() {
        // The order matters: the panel gets one frame with fighterPublished set while Gamestarted
        // is still untouched. StatGathered is cleared last, so nothing that frame did to it
        // carries over into the battle.
        HealthBarScript::fighterPublished = true;
        object("healthBAR").setActive(true);
        frames(1);
        PlayerTurnScript::Gamestarted = true;
        HealthBarScript::StatGathered = false;
    }

    void frames(int n) { world->frames(n, 1.0f / 30.0f); }
    // An unknown name fails the test but still yields a usable reference to a new placeholder
    // object, so the test can run on. The placeholder is called "missing ..." and does not answer
    // to the name asked for, so the next lookup of that name fails as well.
    fc::GameObject& object(const std::string& name) {
        fc::GameObject* o = world->find(name);
        EXPECT_NE(o, nullptr) << name;
        return o ? *o : world->createObject("missing " + name);
    }
    bool shown(const std::string& name) { return object(name).activeInHierarchy(); }
    float fill(const std::string& name) { return object(name).getComponent<fc::Image>()->fillAmount; }
    std::string text(const std::string& name) { return object(name).getComponent<fc::TextLabel>()->text; }
    int contentFaults() const { return world->log().contentFaultCount(); }

    std::unique_ptr<fc::World> world;
    HealthBarScript* bar = nullptr;
    PlayerStat* hero = nullptr;
    PlayerStat* enemy = nullptr;
    fc::Animator* heroAnim = nullptr;
    fc::Animator* enemyAnim = nullptr;

private:
    // Builds the two-level shape of a fighter: a container that carries the role number and a
    // child, named after it with "Character" added, that carries the statistics. The world owns
    // both; the caller gets only a reference.
    PlayerStat& fighter(const std::string& containerName, int role, float health, int level) {
        fc::GameObject& container = world->createObject(containerName);
        container.addComponent<CharStatusScript>().StatusNumber = role;
        fc::GameObject& character = world->createObject(containerName + "Character", &container);
        auto& stat = character.addComponent<PlayerStat>();
        stat.Health = health;
        stat.LevelofChar = level;
        stat.setEnabled(false);   // the test publishes the values itself
        return stat;
    }
};

}   // namespace healthtest
