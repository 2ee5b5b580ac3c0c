// The battle screen on the main canvas: the turn controller, the three attack buttons (red punch,
// green kick, yellow energy) with their press feedback, the guide panel with the six cue and
// combo marks and the countdown, the time-up display, the speed-line overlays, the notices and
// the "special full" labels.
//
// Objects others may use by name:
//   "BattleScreen"        PlayerTurnScript, on "BattleCanvas" inside the main canvas
//   "Playing3Button"      panel of "RedButton", "GreenButton", "YellowButton" (hidden until a
//                         battle starts); press feedback "RedPressed", "GreenPressed", "YellowPressed"
//   "MiddleGuideUI"       "PunchCue", "KickCue", "EnergyCue", "PunchCombo", "KickCombo",
//                         "EnergyCombo", "TimerTextCase" (with "TimerText"), "TimeUpCase"
//   "ZoomPlayer", "ZoomEnemy", "SpeedLiningCombo"   overlays
//   "CautionNotice", "EnemyAboutToAttackText", "EnemySpecialText", "MaxedTextP", "MaxedTextE"
// Objects of other parts looked up by name (an inactive stand-in is made while they are missing):
//   fighter containers "MainCharContainer", "PartnerCharContainer", "Enemy1CharContainer",
//   "Enemy2CharContainer"; "AssistAttack", "AssistSpecial", "AssistDefense", "ShieldScreen",
//   "healthBAR"; "HealthBarFolder" (the "SPECIAL MAX" labels stand in it, under the gauges)
#include "battle/PlayerTurnScript.h"
#include "content/SceneParts.h"
#include "content/UiBuild.h"
#include "platform/Operations.h"
#include "ui/SpawnedDestroyer.h"

namespace content {
namespace {

constexpr fc::Vec4 kRed{0.9f, 0.2f, 0.2f, 1};
constexpr fc::Vec4 kGreen{0.2f, 0.8f, 0.3f, 1};
constexpr fc::Vec4 kYellow{0.95f, 0.85f, 0.2f, 1};
constexpr fc::Vec4 kPressed{1, 1, 1, 0.45f};
constexpr fc::Vec4 kComboMark{1, 0.55f, 0.1f, 1};
constexpr fc::Vec4 kSpeedLines{1, 1, 1, 0.12f};
constexpr fc::Vec4 kNotice{1, 0.35f, 0.25f, 1};

// The attack buttons along the bottom right, their cue above each, the combo mark above the cue.
// They stand clear above the advert banner, which runs along the bottom edge (80 px) all through
// the battle.
constexpr float kButtonY = 155, kCueY = 265, kComboY = 322;
constexpr float kRedX = 880, kGreenX = 1030, kYellowX = 1180;
constexpr fc::Vec2 kButtonSize{130, 130}, kCueSize{70, 70}, kComboSize{46, 46};

class BattleScreenPart : public ScenePart {
public:
    void build(SceneBuild& b) override {
        using namespace ui;
        // built on its own and put on the main canvas in wire(), whichever part builds first
        fc::GameObject& screen = panel(b, "BattleScreen", nullptr);
        PlayerTurnScript& turn = screen.addComponent<PlayerTurnScript>();
        turn_ = &turn;

        // overlays under everything else
        turn.zoomPlayer =
            &image(b, "ZoomPlayer", &screen, {640, 360}, kFullScreen, kSpeedLines, false, "speedLines").gameObject();
        turn.zoomEnemy =
            &image(b, "ZoomEnemy", &screen, {640, 360}, kFullScreen, kSpeedLines, false, "speedLines").gameObject();
        turn.SpeedLiningCombo =
            &image(b, "SpeedLiningCombo", &screen, {640, 360}, kFullScreen, {1, 0.8f, 0.3f, 0.15f}, false, "speedLines")
                 .gameObject();

        fc::GameObject& buttons = panel(b, "Playing3Button", &screen, false);
        red_ = &button(b, "RedButton", &buttons, {kRedX, kButtonY}, kButtonSize, kRed);
        green_ = &button(b, "GreenButton", &buttons, {kGreenX, kButtonY}, kButtonSize, kGreen);
        yellow_ = &button(b, "YellowButton", &buttons, {kYellowX, kButtonY}, kButtonSize, kYellow);
        for (fc::Button* btn : {red_, green_, yellow_}) btn->interactable = false;
        label(b, "RedLabel", &red_->gameObject(), {kRedX, kButtonY}, {120, 40}, "PUNCH", 22);
        label(b, "GreenLabel", &green_->gameObject(), {kGreenX, kButtonY}, {120, 40}, "KICK", 22);
        label(b, "YellowLabel", &yellow_->gameObject(), {kYellowX, kButtonY}, {120, 40}, "ENERGY", 22);
        turn.buttonPushedRed =
            &image(b, "RedPressed", &red_->gameObject(), {kRedX, kButtonY}, {150, 150}, kPressed, false).gameObject();
        turn.buttonPushedGreen =
            &image(b, "GreenPressed", &green_->gameObject(), {kGreenX, kButtonY}, {150, 150}, kPressed, false)
                 .gameObject();
        turn.buttonPushedYellow =
            &image(b, "YellowPressed", &yellow_->gameObject(), {kYellowX, kButtonY}, {150, 150}, kPressed, false)
                 .gameObject();

        fc::GameObject& guide = panel(b, "MiddleGuideUI", &screen, false);
        turn.punchingCueImage =
            &image(b, "PunchCue", &guide, {kRedX, kCueY}, kCueSize, kRed, false, "cuePunch").gameObject();
        turn.kickingCueImage =
            &image(b, "KickCue", &guide, {kGreenX, kCueY}, kCueSize, kGreen, false, "cueKick").gameObject();
        turn.energyCueImage =
            &image(b, "EnergyCue", &guide, {kYellowX, kCueY}, kCueSize, kYellow, false, "cueEnergy").gameObject();
        turn.punchingComboImage =
            &image(b, "PunchCombo", &guide, {kRedX, kComboY}, kComboSize, kComboMark, false, "comboMark").gameObject();
        turn.kickingComboImage =
            &image(b, "KickCombo", &guide, {kGreenX, kComboY}, kComboSize, kComboMark, false, "comboMark").gameObject();
        turn.energyComboImage =
            &image(b, "EnergyCombo", &guide, {kYellowX, kComboY}, kComboSize, kComboMark, false, "comboMark")
                 .gameObject();
        // the countdown under the pause button, the type marker and the damage under it
        fc::GameObject& timerCase =
            image(b, "TimerTextCase", &guide, {640, 626}, {140, 70}, {0, 0, 0, 0.5f}, false).gameObject();
        turn.timerTextCase = &timerCase;
        turn.uiText = &label(b, "TimerText", &timerCase, {640, 626}, {130, 64}, " ", 52);
        turn.timeUpCase =
            &banner(b, "TimeUpCase", &guide, {640, 440}, {360, 76}, "TIME UP", 52, kNotice, false).gameObject();

        // notices in the middle of the screen
        turn.cautionNotice =
            &banner(b, "CautionNotice", &screen, {640, 380}, {520, 70}, "Turn over!", 40, kYellow, false).gameObject();
        turn.EnemyAboutToAttackText = &banner(b, "EnemyAboutToAttackText", &screen, {640, 380}, {620, 70},
                                              "The enemy is about to attack!", 38, kNotice, false)
                                           .gameObject();
        turn.EnemySpecialText =
            &banner(b, "EnemySpecialText", &screen, {640, 320}, {620, 70}, "Enemy special attack!", 40, kNotice, false)
                 .gameObject();
        // The notices and the press feedback hide themselves once read; they can be shown again.
        turn.EnemyAboutToAttackText->addComponent<SpawnedDestroyer>().timer = 2.0f;
        turn.EnemySpecialText->addComponent<SpawnedDestroyer>().timer = 2.0f;
        for (fc::Ref<fc::GameObject>* pressed :
             {&turn.buttonPushedRed, &turn.buttonPushedGreen, &turn.buttonPushedYellow})
            (*pressed)->addComponent<SpawnedDestroyer>().timer = 0.3f;
        // "special full" labels under the two special gauges (player left, enemy right)
        turn.maxedTextP =
            &banner(b, "MaxedTextP", &screen, {260, 600}, {220, 36}, "SPECIAL MAX", 24, kYellow, false).gameObject();
        turn.maxedTextE =
            &banner(b, "MaxedTextE", &screen, {1020, 600}, {220, 36}, "SPECIAL MAX", 24, kYellow, false).gameObject();

        turn.Redon = &red_->gameObject();
        turn.Greon = &green_->gameObject();
        turn.Yellon = &yellow_->gameObject();
        turn.playing3Button = &buttons;
        turn.middleGuideUI = &guide;
    }

    void wire(SceneBuild& b) override {
        using ui::linkOrStandIn;
        fc::GameObject& screen = b.get("BattleScreen");
        // On a canvas of its own inside the main canvas, drawn in the same place among its screens:
        // the main canvas is the hub's (drawn through its camera), the battle screen is not.
        fc::GameObject& main = b.get("MainCanvas");
        fc::GameObject& canvas = ui::canvas(b, "BattleCanvas", 0, true);
        canvas.setParent(&main);
        if (const auto* mainCanvas = main.getComponent<fc::Canvas>())
            canvas.getComponent<fc::Canvas>()->sortOrder = mainCanvas->sortOrder;
        screen.setParent(&canvas);
        PlayerTurnScript& turn = *turn_;
        // "SPECIAL MAX" goes with the gauges it stands under: hidden with them on the win screen,
        // the mashing and the special shield
        fc::GameObject& gauges = b.get("HealthBarFolder");
        turn.maxedTextP->setParent(&gauges, true);
        turn.maxedTextE->setParent(&gauges, true);
        // a container stands on the stage; only the character inside comes and goes
        auto container = [&b](std::string_view name) -> fc::GameObject* {
            if (fc::GameObject* o = b.tryGet(name)) return o;
            return &ui::panel(b, std::string(name), nullptr);
        };
        turn.mainChar = container("MainCharContainer");
        turn.partnerChar = container("PartnerCharContainer");
        turn.enemy1Char = container("Enemy1CharContainer");
        turn.enemy2Char = container("Enemy2CharContainer");
        turn.assistAttack = &linkOrStandIn(b, "AssistAttack", &screen);
        turn.assistSpecial = &linkOrStandIn(b, "AssistSpecial", &screen);
        turn.assistDefense = &linkOrStandIn(b, "AssistDefense", &screen);
        turn.ShieldScreen = &linkOrStandIn(b, "ShieldScreen", &screen);
        turn.healthBAR = &linkOrStandIn(b, "healthBAR", &screen);

        red_->onClick.push_back(fc::bindCall(turn, &PlayerTurnScript::PuchingButton));
        green_->onClick.push_back(fc::bindCall(turn, &PlayerTurnScript::KickingButton));
        yellow_->onClick.push_back(fc::bindCall(turn, &PlayerTurnScript::EnergyButton));
    }

private:
    PlayerTurnScript* turn_ = nullptr;
    fc::Button *red_ = nullptr, *green_ = nullptr, *yellow_ = nullptr;
};

}   // namespace

std::unique_ptr<ScenePart> battleScreenPart() { return std::make_unique<BattleScreenPart>(); }

}   // namespace content
