// The mission pages: three pages of three missions each, from a practice bout to a third-form
// champion. A mission card shows its enemies (one or two), its stage and the re-spins a win is
// worth; the arrows walk the pages, and a page shows only the arrows that lead to another page
// (the first has no way back, the last no way on).
//
// Objects others may use by name:
//   "MissionCanvas"                  their canvas, over the stage's stat boxes
//   "MissionPage1".."MissionPage3"   EnemySelectionScript each, on that canvas, hidden
//                                    until the partner screen (page 1) or an arrow opens them;
//                                    on each "MissionN-1".."MissionN-3" (the mission buttons),
//                                    "MissionNPrev", "MissionNNext" (hidden where they
//                                    would lead nowhere)
// Objects of other parts looked up by name: "BattleScreen" (the turn
// controller), "healthBAR".
#include <array>
#include <string>

#include "content/CharacterPictures.h"
#include "content/CharacterStats.h"
#include "content/Missions.h"
#include "content/SceneParts.h"
#include "content/UiBuild.h"
#include "platform/Log.h"
#include "platform/Operations.h"
#include "platform/Templates.h"
#include "selection/EnemySelectionScript.h"

namespace content {
namespace {

struct MissionRow {
    int enemy1;          // pick numbers
    int enemy2;          // -1: a one-enemy mission
    const char* stage;   // stage template
    const char* stageName;
    int bonus;   // re-spins a win grants
};

// Each page is harder than the last and pays more; the two-enemy missions pay the most of a page.
constexpr int kPages = 3;
constexpr std::array<std::array<MissionRow, 3>, kPages> kMissions{{
    {{{1, -1, "StageArena", "Arena", 0},   // a practice bout: a win is its own reward
      {3, -1, "StageRooftop", "Rooftop", 1},
      {6, 7, "StageVolcano", "Volcano", 2}}},
    {{{11, -1, "StageRooftop", "Rooftop", 2},
      {4, 5, "StageArena", "Arena", 3},
      {12, -1, "StageVolcano", "Volcano", 2}}},
    {{{17, -1, "StageArena", "Arena", 3},
      {15, 14, "StageRooftop", "Rooftop", 4},
      {24, -1, "StageVolcano", "Volcano", 5}}},
}};

constexpr fc::Vec4 kTitle{1.0f, 0.82f, 0.3f, 1};
constexpr fc::Vec4 kCardColour{0.16f, 0.22f, 0.42f, 1};
constexpr fc::Vec4 kBackdrop{0.02f, 0.03f, 0.08f, 0.85f};   // the partner screen below shows only faintly
constexpr fc::Vec4 kArrow{0.9f, 0.9f, 0.95f, 1};
constexpr fc::Vec2 kMissionCard{300, 400};
constexpr int kMissionCanvasOrder = 16;   // over the stage's stat boxes (15), under the battle's screens (20)

class MissionPart : public ScenePart {
public:
    void build(SceneBuild& b) override {
        // over the stage's stat boxes, under the adverts
        fc::GameObject& canvas = ui::canvas(b, "MissionCanvas", kMissionCanvasOrder, true);
        for (int page = 1; page <= kPages; ++page) buildPage(b, page).setParent(&canvas, true);
    }

    void wire(SceneBuild& b) override {
        for (int page = 1; page <= kPages; ++page) {
            fc::GameObject& o = b.get(pageName(page));
            auto& s = *o.getComponent<EnemySelectionScript>();
            // at either end the arrow points at the page itself, which leaves it as it is
            s.prevScreen = &b.get(pageName(page > 1 ? page - 1 : page));
            s.nextScreen = &b.get(pageName(page < kPages ? page + 1 : page));
            s.theHealthBarScript = &b.get("healthBAR");
            s.canvasMain = &b.get("BattleScreen");
            const auto& rows = kMissions[static_cast<std::size_t>(page - 1)];
            setMission(b.world.log(), s.enemySet1Enemy1, s.enemySet1Enemy2, s.stage1, s.StageBonus1, rows[0]);
            setMission(b.world.log(), s.enemySet2Enemy1, s.enemySet2Enemy2, s.stage2, s.StageBonus2, rows[1]);
            setMission(b.world.log(), s.enemySet3Enemy1, s.enemySet3Enemy2, s.stage3, s.StageBonus3, rows[2]);
            const std::string p = "Mission" + std::to_string(page);
            bind(b, p + "-1", s, &EnemySelectionScript::EnemySet1);
            bind(b, p + "-2", s, &EnemySelectionScript::EnemySet2);
            bind(b, p + "-3", s, &EnemySelectionScript::EnemySet3);
            bind(b, p + "Prev", s, &EnemySelectionScript::GoToPrevScreen);
            bind(b, p + "Next", s, &EnemySelectionScript::GoToNextScreen);
        }
    }

private:
    static std::string pageName(int page) { return "MissionPage" + std::to_string(page); }

    static void setMission(fc::Log& log, fc::TemplateRef& enemy1, fc::TemplateRef& enemy2, fc::TemplateRef& stage,
                           int& bonus, const MissionRow& row) {
        enemy1 = characterTemplate(row.enemy1);
        enemy2 = row.enemy2 >= 0 ? characterTemplate(row.enemy2) : nullptr;
        stage = fc::Templates::find(row.stage);
        if (!stage) log.contentFault(std::string("no stage template named ") + row.stage);
        bonus = row.bonus;
    }

    static void bind(SceneBuild& b, const std::string& name, EnemySelectionScript& s,
                     void (EnemySelectionScript::*op)()) {
        b.get(name).getComponent<fc::Button>()->onClick.push_back(fc::bindCall(s, op));
    }

    static fc::GameObject& buildPage(SceneBuild& b, int page) {
        using namespace ui;
        fc::GameObject& screen = panel(b, pageName(page), nullptr, false);
        screen.addComponent<EnemySelectionScript>();
        const std::string p = "Mission" + std::to_string(page);
        frontPanel(b, p + "Backdrop", &screen, ui::kScreenCentre, ui::kFullScreen, kBackdrop);
        banner(b, p + "Title", &screen, {640, 640}, {760, 70}, "CHOOSE YOUR MISSION", 48, kTitle);
        label(b, p + "PageText", &screen, {640, 585}, {300, 34},
              "PAGE " + std::to_string(page) + " / " + std::to_string(kPages), 24);
        const auto& rows = kMissions[static_cast<std::size_t>(page - 1)];
        for (int m = 1; m <= 3; ++m) {
            const MissionRow& row = rows[static_cast<std::size_t>(m - 1)];
            const fc::Vec2 at(640 + static_cast<float>(m - 2) * 330.0f, 330);
            const std::string name = p + "-" + std::to_string(m);
            fc::GameObject& card = button(b, name, &screen, at, kMissionCard, kCardColour).gameObject();
            const int number = (page - 1) * 3 + m;
            label(b, name + "Name", &card, at + fc::Vec2(0, 165), {280, 40}, "MISSION " + std::to_string(number), 30);
            const bool two = row.enemy2 >= 0;
            // the enemies side by side, each name under its own picture and as wide as half the card
            const float dx = two ? 75.0f : 0.0f;
            const fc::Vec2 nameBox{two ? 148.0f : 280.0f, 28};
            const float nameSize = two ? 14 : 22;
            image(b, name + "Enemy1", &card, at + fc::Vec2(-dx, 60), {120, 120}, {1, 1, 1, 1}, true,
                  iconPicture(row.enemy1));
            label(b, name + "Enemy1Name", &card, at + fc::Vec2(-dx, -15), nameBox,
                  std::string(characterStats(row.enemy1).displayName), nameSize);
            if (two) {
                image(b, name + "Enemy2", &card, at + fc::Vec2(dx, 60), {120, 120}, {1, 1, 1, 1}, true,
                      iconPicture(row.enemy2));
                label(b, name + "Enemy2Name", &card, at + fc::Vec2(dx, -15), nameBox,
                      std::string(characterStats(row.enemy2).displayName), nameSize);
            }
            label(b, name + "Count", &card, at + fc::Vec2(0, -60), {280, 28}, two ? "two enemies" : "one enemy", 20);
            label(b, name + "Stage", &card, at + fc::Vec2(0, -100), {280, 30}, std::string("stage: ") + row.stageName,
                  24);
            label(b, name + "Bonus", &card, at + fc::Vec2(0, -150), {280, 34},
                  row.bonus > 0 ? "WIN: +" + std::to_string(row.bonus) + " RE-SPIN" + (row.bonus > 1 ? "S" : "")
                                : "WIN: no re-spins",
                  24);
        }
        button(b, p + "Prev", &screen, {70, 330}, {90, 90}, kArrow, page > 1)
            .gameObject()
            .getComponent<fc::Image>()
            ->picture = "back";
        button(b, p + "Next", &screen, {1210, 330}, {90, 90}, kArrow, page < kPages)
            .gameObject()
            .getComponent<fc::Image>()
            ->picture = "next";
        return screen;
    }
};

}   // namespace

std::unique_ptr<ScenePart> missionPart() { return std::make_unique<MissionPart>(); }
std::vector<MissionSummary> missionSummaries() {
    std::vector<MissionSummary> all;
    for (const auto& page : kMissions)
        for (const MissionRow& m : page) all.push_back({m.enemy1, m.enemy2, m.stageName, m.bonus});
    return all;
}

}   // namespace content
