// One mission page: three missions, each a first enemy, an optional second enemy, a stage and the
// re-spins a win is worth. Choosing one asks the battle spawners for the enemies and the stage,
// records the enemy count and the bonus, asks for the intro and closes the page. The page buttons
// walk the row of pages.
#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

class PlayerTurnScript;

class EnemySelectionScript : public fc::Component {
public:
    struct Mission {
        fc::TemplateRef enemy1 = nullptr;
        fc::TemplateRef enemy2 = nullptr;   // none: a one-enemy mission
        fc::TemplateRef stage = nullptr;
        int StageBonus = 0;   // re-spins a win grants
    };

    fc::Ref<fc::GameObject> nextScreen, prevScreen;
    fc::TemplateRef enemySet1Enemy1 = nullptr, enemySet1Enemy2 = nullptr, stage1 = nullptr;
    int StageBonus1 = 0;
    fc::TemplateRef enemySet2Enemy1 = nullptr, enemySet2Enemy2 = nullptr, stage2 = nullptr;
    int StageBonus2 = 0;
    fc::TemplateRef enemySet3Enemy1 = nullptr, enemySet3Enemy2 = nullptr, stage3 = nullptr;
    int StageBonus3 = 0;
    fc::Ref<fc::GameObject> theHealthBarScript;   // kept hidden while the page shows
    fc::Ref<fc::GameObject> canvasMain;           // carries the turn controller

    // lifecycle
    void becameActive() override;

    // Registers the operations keyed moments call by name (content::registerOperations() calls it).
    static void addOperations();

    // buttons
    void EnemySet1() { choose(mission(1)); }
    void EnemySet2() { choose(mission(2)); }
    void EnemySet3() { choose(mission(3)); }
    void GoToNextScreen();
    void GoToPrevScreen();

    // Mission n (1..3) of this page.
    [[nodiscard]] Mission mission(int n) const;

private:
    void choose(const Mission& m);

    fc::Ref<PlayerTurnScript> MainScript;
    float timer0 = 0.4f;   // s before the mission voice
};
