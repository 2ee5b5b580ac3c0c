// The health bar panel of the battle, in screen pixels (1280 x 720, origin bottom-left, y up):
// the main hero's bars along the top left, the enemy's mirrored along the top right, the partner
// gauge under the hero's portrait, the last damage number in the middle, and the win screen, the
// loss notice and the play-again button over everything.
//
// Objects others may use by name:
//   "healthBAR"             the panel (HealthBarScript); built hidden, the intro shows it
//   "HealthBarFolder"       everything of the health display
//   "YouWin", "BonusPick1", "BonusPick2"     the win screen and its two card draw panels
//   "YouLoseText", "playAgainButton"        the loss notice and the play-again button
//   "newEnemyAppearScreen"  the notice when the second enemy comes in
// Objects of other parts looked up by name: the fighter containers "MainCharContainer",
// "PartnerCharContainer", "Enemy1CharContainer", "Enemy2CharContainer".
#include <string>

#include "battle/DamCaseScript.h"
#include "battle/HealthBarScript.h"
#include "battle/YouWinScript.h"
#include "content/BattleScreens.h"
#include "content/SceneParts.h"
#include "content/UiBuild.h"
#include "platform/Ui.h"
#include "ui/SpawnedDestroyer.h"

namespace content {
namespace {

constexpr fc::Vec4 kHealthBlue{0.18f, 0.55f, 1.0f, 1};
constexpr fc::Vec4 kTrailingRed{0.85f, 0.12f, 0.12f, 1};
constexpr fc::Vec4 kGaugeYellow{1.0f, 0.85f, 0.1f, 1};
constexpr fc::Vec4 kBarBack{0.08f, 0.08f, 0.1f, 0.85f};
constexpr fc::Vec4 kPartnerGreen{0.2f, 0.9f, 0.4f, 1};

// A bar that fills from its left end; a mirrored bar fills from its right end.
fc::GameObject& bar(SceneBuild& b, std::string name, fc::GameObject& parent, fc::Vec2 centre, fc::Vec2 size,
                    fc::Vec4 color, float fill, bool mirrored) {
    fc::Image& img = ui::image(b, std::move(name), &parent, centre, size, color);
    img.filled = true;
    img.fillMethod = fc::FillMethod::Horizontal;
    img.fillAmount = fill;
    if (mirrored) img.gameObject().transform().localScale = fc::Vec3(-1, 1, 1);
    return img.gameObject();
}

// Texts are one line high: a label is as wide as a name, a banner as wide as a headline.
fc::TextLabel& label(SceneBuild& b, std::string name, fc::GameObject& parent, fc::Vec2 centre, std::string text,
                     float fontSize, fc::TextAlign align = fc::TextAlign::Centre) {
    auto& t = ui::label(b, std::move(name), &parent, centre, fc::Vec2(360, fontSize * 1.4f), std::move(text), fontSize);
    t.align = align;
    return t;
}

fc::TextBlock& banner(SceneBuild& b, std::string name, fc::GameObject& parent, fc::Vec2 centre, std::string text,
                      float fontSize, fc::Vec4 color) {
    return ui::banner(b, std::move(name), &parent, centre, fc::Vec2(900, fontSize * 1.4f), std::move(text), fontSize,
                      color);
}

fc::GameObject& image(SceneBuild& b, std::string name, fc::GameObject& parent, fc::Vec2 centre, fc::Vec2 size,
                      fc::Vec4 color) {
    return ui::image(b, std::move(name), &parent, centre, size, color).gameObject();
}

// One side of the bars: portrait, name, trailing bar, health bar and special gauge.
struct SideLayout {
    const char* pic;
    const char* name;
    const char* red;
    const char* blue;
    const char* gauge;
    float picX, barX, gaugeX, nameX;
    bool mirrored;
    fc::TextAlign nameAlign;
};

// Each side's portrait, name, health and trailing bars and special gauge; the enemy's mirrored.
void buildSides(SceneBuild& b, fc::GameObject& folder, HealthBarScript& health) {
    fc::World& w = b.world;
    const SideLayout sides[] = {
        {"playerPic", "PlayerNameText", "redBarPlayer", "blueBarPlayer", "gaugePlayer", 60, 330, 290, 300, false,
         fc::TextAlign::Left},
        {"Enemy1Pic", "EnemyNameText", "redBarEnemy", "blueBarEnemy", "gaugeEnemy", 1220, 950, 990, 980, true,
         fc::TextAlign::Right},
    };
    for (const SideLayout& s : sides) {
        image(b, s.pic, folder, {s.picX, 655}, {90, 90}, fc::Vec4(1, 1, 1, 1));
        image(b, std::string(s.blue) + "Back", folder, {s.barX, 670}, {408, 34}, kBarBack);
        bar(b, s.red, folder, {s.barX, 670}, {400, 26}, kTrailingRed, 1, s.mirrored);
        bar(b, s.blue, folder, {s.barX, 670}, {400, 26}, kHealthBlue, 1, s.mirrored);
        image(b, std::string(s.gauge) + "Back", folder, {s.gaugeX, 640}, {326, 18}, kBarBack);
        bar(b, s.gauge, folder, {s.gaugeX, 640}, {320, 12}, kGaugeYellow, 0, s.mirrored);
        label(b, s.name, folder, {s.nameX, 700}, "", 20, s.nameAlign);
    }
    health.playerPic = w.find("playerPic");
    health.Enemy1Pic = w.find("Enemy1Pic");
    health.redBarPlayer = w.find("redBarPlayer");
    health.blueBarPlayer = w.find("blueBarPlayer");
    health.gaugePlayer = w.find("gaugePlayer");
    health.redBarEnemy = w.find("redBarEnemy");
    health.blueBarEnemy = w.find("blueBarEnemy");
    health.gaugeEnemy = w.find("gaugeEnemy");
    health.PlayerNameText = w.find("PlayerNameText")->getComponent<fc::TextLabel>();
    health.EnemyNameText = w.find("EnemyNameText")->getComponent<fc::TextLabel>();
}

// The partner gauge: a ring filling clockwise around the partner's portrait under the hero's,
// over a dark ring that shows how far it has to go; the portrait stays dimmed until it is full.
void buildPartnerGauge(SceneBuild& b, fc::GameObject& folder, HealthBarScript& health) {
    ui::image(b, "partnerFillTrack", &folder, {60, 560}, {78, 78}, kBarBack, true, "PartnerGaugeRing");
    health.PartnerPic = &image(b, "PartnerPic", folder, {60, 560}, {60, 60}, fc::Vec4(1, 1, 1, 1));
    health.PartnerPic2 =
        &ui::image(b, "PartnerPic2", &folder, {60, 560}, {60, 60}, fc::Vec4(0.05f, 0.05f, 0.08f, 0.6f)).gameObject();
    fc::Image& ring =
        ui::image(b, "partnerFillImage", &folder, {60, 560}, {78, 78}, kPartnerGreen, true, "PartnerGaugeRing");
    ring.filled = true;
    ring.fillMethod = fc::FillMethod::Radial;
    health.partnerFillImage = &ring.gameObject();
    label(b, "partnerGaugeLabel", folder, {60, 512}, "PARTNER", 13);
    fc::GameObject& full = banner(b, "partnerFULLImage", folder, {140, 560}, "READY", 22, kPartnerGreen).gameObject();
    full.setActive(false);
    health.partnerFULLImage = &full;
}

// The waiting second enemy's portrait under the enemy's.
void buildSecondEnemyPortrait(SceneBuild& b, fc::GameObject& folder, HealthBarScript& health) {
    fc::GameObject& holder = image(b, "EnemyPicContainer", folder, {1220, 560}, {66, 66}, kBarBack);
    health.EnemyPicContainer = &holder;
    fc::GameObject& second = image(b, "Enemy2Pic", holder, {1220, 560}, {60, 60}, fc::Vec4(1, 1, 1, 1));
    health.Enemy2Pic = &second;
    holder.setActive(false);
}

// The last damage number under its caption, and the type-advantage marker beside it.
void buildDamageDisplay(SceneBuild& b, fc::GameObject& folder, HealthBarScript& health) {
    fc::World& w = b.world;
    fc::GameObject& damageCase = image(b, "enemyDamageCase", folder, {640, 505}, {170, 72}, kBarBack);
    label(b, "enemyDamageCaption", damageCase, {640, 529}, "DAMAGE", 14).color = fc::Vec4(1, 0.8f, 0.4f, 1);
    damageCase.setActive(false);
    health.enemyDamageCase = &damageCase;
    fc::GameObject& damageText = label(b, "enemyDamageText", folder, {640, 497}, "", 36).gameObject();
    damageText.setActive(false);
    health.enemyDamageText = &damageText;

    // The type-advantage marker beside the damage number.
    fc::GameObject& marker = w.createObject("DamCase", &folder);
    auto& dam = marker.addComponent<DamCaseScript>();
    dam.damCaseUp =
        &banner(b, "damCaseUp", marker, {640, 570}, "TYPE ADVANTAGE ▲", 20, fc::Vec4(0.3f, 1, 0.3f, 1)).gameObject();
    dam.damCaseDown =
        &banner(b, "damCaseDown", marker, {640, 570}, "TYPE DISADVANTAGE ▼", 20, fc::Vec4(1, 0.35f, 0.3f, 1))
             .gameObject();
    dam.damCaseNeu =
        &banner(b, "damCaseNeu", marker, {640, 570}, "TYPES EVEN", 20, fc::Vec4(0.85f, 0.85f, 0.85f, 1)).gameObject();
}

// The win screen with its two card draw panels, outside the folder so that hiding the bars
// leaves it up.
void buildWinScreen(SceneBuild& b, fc::GameObject& panel, HealthBarScript& health) {
    fc::World& w = b.world;
    fc::GameObject& win = w.createObject("YouWin", &panel);
    auto& winScript = win.addComponent<YouWinScript>();
    winScript.youWinText = &banner(b, "YouWinText", win, {640, 470}, "YOU WIN", 72, kGaugeYellow).gameObject();
    fc::GameObject& pick1 = w.createObject("BonusPick1", &win);
    fc::GameObject& pick2 = w.createObject("BonusPick2", &win);
    pick1.setActive(false);
    pick2.setActive(false);
    winScript.playerPick1 = &pick1;
    winScript.playerPick2 = &pick2;
    win.setActive(false);
    health.YouWin = &win;
}

// The loss notice, the play-again button and the new-enemy notice, over everything too.
void buildLossAndNotices(SceneBuild& b, fc::GameObject& panel, HealthBarScript& health) {
    // under the damage box, which stays up with the bars after a loss, above PLAY AGAIN
    fc::GameObject& lose = banner(b, "YouLoseText", panel, {640, 400}, "YOU LOSE", 72, kTrailingRed).gameObject();
    lose.setActive(false);
    health.YouLoseText = &lose;

    // What the button does belongs to the menu return; its binding is added there.
    fc::GameObject& again = image(b, "playAgainButton", panel, {640, 300}, {280, 76}, kHealthBlue);
    again.addComponent<fc::Button>().size = fc::Vec2(280, 76);
    label(b, "playAgainLabel", again, {640, 300}, "PLAY AGAIN", 30);
    again.setActive(false);
    health.playAgainButton = &again;

    fc::GameObject& notice =
        banner(b, "newEnemyAppearScreen", panel, {640, 390}, "NEW ENEMY", 64, kTrailingRed).gameObject();
    notice.setActive(false);
    health.newEnemyAppearScreen = &notice;
    // read in a moment, it goes, so it never stands over the win screen that may follow soon after
    notice.addComponent<SpawnedDestroyer>().timer = 2.0f;
}

}   // namespace

HealthBarScript& buildHealthBarPanel(fc::World& w) {
    SceneBuild b{w};
    fc::GameObject& canvasObject = ui::canvas(b, "HealthBarCanvas", 10, true);
    fc::GameObject& panel = w.createObject("healthBAR", &canvasObject);
    auto& health = panel.addComponent<HealthBarScript>();
    fc::GameObject& folder = w.createObject("HealthBarFolder", &panel);
    buildSides(b, folder, health);
    buildPartnerGauge(b, folder, health);
    buildSecondEnemyPortrait(b, folder, health);
    buildDamageDisplay(b, folder, health);
    health.HealthBarFolder = &folder;
    buildWinScreen(b, panel, health);
    buildLossAndNotices(b, panel, health);
    // The panel waits for the battle: the intro (or the battle start) shows it.
    panel.setActive(false);
    return health;
}

namespace {

class HealthBarPart : public ScenePart {
public:
    void build(SceneBuild& b) override { buildHealthBarPanel(b.world); }

    void wire(SceneBuild& b) override {
        auto& health = *b.get("healthBAR").getComponent<HealthBarScript>();
        health.playerContainer = &b.get("MainCharContainer");
        health.partnerContainer = &b.get("PartnerCharContainer");
        health.enemy1Container = &b.get("Enemy1CharContainer");
        health.enemy2Container = &b.get("Enemy2CharContainer");
    }
};

}   // namespace

std::unique_ptr<ScenePart> healthBarPart() { return std::make_unique<HealthBarPart>(); }

}   // namespace content
