// The main-hero and partner screens: card windows that flip and settle, the stop buttons, the
// panel of direct hero choices, the re-spin button with the count of re-spins left, the
// rewarded-video offer, and the buttons that lead on to the partner and the mission screens.
// Also the selection stage's two dummy spawners and the battle partner's container keeper.
//
// Objects others may use by name:
//   "MainMenu" (the start-up's menu panel) carries MainSelectionScript: the menu is the main-hero
//   screen, so the return to the menu starts a new pick. On it:
//     "HeroSelectText", "MainCardWindow", "MainStopButton", "HeroPanelButton",
//     "HeroSelectionPanel" (ChoosingHeroPanelScript) with "HeroChoice1".."HeroChoice5" and
//     "HeroPanelClose"
//   "PartnerSelection"  PartnerSelectionScript, on the selection canvas, hidden until opened:
//     "PartnerSelectText", "PartnerCardWindowA"/"B", "ChoosingA"/"B", "PartnerStopButton",
//     "RestartSpin" (badge with the count), "RestartSpin2" (the re-spin button),
//     "TextOfSpinRemaining", "RewardAdButtons" with "PartnerVideoButton"
//   MainDummySpawner on "MainDummySpot", PartnerDummySpawner on "PartnerDummySpot" (the hub's
//   spots in "Container1" and "Container2")
// Objects of other parts looked up by name: "MainMenu", "SelectionCanvas", "PartnerCharContainer",
// "MissionPage1".."MissionPage3"; the hub's "PartnerSelectionButton" (bound here to open the
// partner screen), "EnemySelectionButton" (bound here to open the missions), "ViewerButton",
// "MapButton", "MainDummySpot", "PartnerDummySpot".
#include <string>

#include "collection/TMProSpinAgain.h"
#include "content/CharacterPictures.h"
#include "content/CharacterStats.h"
#include "content/SceneParts.h"
#include "content/UiBuild.h"
#include "content/ViewerContent.h"
#include "platform/Log.h"
#include "platform/Operations.h"
#include "platform/Templates.h"
#include "selection/ChoosingHeroPanelScript.h"
#include "selection/MainDummySpawner.h"
#include "selection/MainSelectionScript.h"
#include "selection/PartnerContainerScript.h"
#include "selection/PartnerDummySpawner.h"
#include "selection/PartnerSelectionScript.h"

namespace content {
namespace {

constexpr fc::Vec4 kTitle{1.0f, 0.82f, 0.3f, 1};
constexpr fc::Vec4 kStop{0.9f, 0.25f, 0.2f, 1};
constexpr fc::Vec4 kGo{0.25f, 0.7f, 0.35f, 1};
constexpr fc::Vec4 kPlain{0.25f, 0.45f, 0.85f, 1};
constexpr fc::Vec4 kVideo{0.95f, 0.6f, 0.15f, 1};
constexpr fc::Vec4 kPanel{0.05f, 0.06f, 0.12f, 0.9f};
constexpr fc::Vec4 kCard{1, 1, 1, 1};
constexpr fc::Vec2 kHeroCard{230, 310};
constexpr fc::Vec2 kPartnerCard{210, 285};
// The hero panel stands between the hub's stat boxes beside the stands and above their name plates
// (all drawn over the menu's screens), clear of the PICK 1-5 button.
constexpr fc::Vec2 kChoicePanel{660, 420};
constexpr fc::Vec2 kChoiceCard{110, 147};
constexpr float kChoiceStep = 130;
constexpr fc::Vec2 kLeadOn{1110, 150};
constexpr fc::Vec2 kPartnerStop{640, 136};   // where the buttons that lead on to the next screen stand
// the re-spins left, low beside the re-spin button, under the hero's stand plate
constexpr fc::Vec2 kSpinsLeftAt{245, 36};
// the re-spins badge in the top right corner, under the hub's news button and right of where the
// battle's "SPECIAL MAX" may still stand for a moment after a win
constexpr fc::Vec2 kSpinsBadge{1170, 604};

fc::Button& captioned(SceneBuild& b, const std::string& name, fc::GameObject* parent, fc::Vec2 at, fc::Vec2 size,
                      fc::Vec4 colour, const char* caption, float fontSize, bool active = true) {
    fc::Button& button = ui::button(b, name, parent, at, size, colour, active);
    ui::label(b, name + "Label", &button.gameObject(), at, size - fc::Vec2(10, 10), caption, fontSize);
    return button;
}

class SelectionScreensPart : public ScenePart {
public:
    void build(SceneBuild& b) override {
        buildHeroScreen(b);
        buildPartnerScreen(b);
    }

    void wire(SceneBuild& b) override {
        fc::GameObject& menu = b.get("MainMenu");
        fc::GameObject& selectionCanvas = b.get("SelectionCanvas");
        b.get("HeroScreen").setParent(&menu, true);
        // the launch notices stay on top of the hero screen
        for (const char* notice : {"NoticePanel", "WhatsNewPanel"}) {
            fc::GameObject& o = b.get(notice);
            o.setParent(nullptr, true);
            o.setParent(&menu, true);
        }
        b.get("PartnerSelection").setParent(&selectionCanvas, true);
        fc::GameObject& viewerButton = b.get("ViewerButton");
        // The hub shows the buttons that lead on; each belongs to the screen it leaves, so it goes
        // when that screen closes.
        // They stand bottom right, clear of the advert banner along the bottom edge.
        leadOn(b.get("PartnerSelectionButton"), b.get("HeroScreen"));
        leadOn(b.get("EnemySelectionButton"), b.get("PartnerSelection"));
        fc::GameObject& mapButton = b.get("MapButton");

        auto& hero = menu.addComponent<MainSelectionScript>();
        hero.imageWindow = &b.get("MainCardWindow");
        hero.stopButton = &b.get("MainStopButton");
        hero.toPartnerSelect = &b.get("PartnerSelectionButton");
        hero.partnerSelectScreen = &b.get("PartnerSelection");
        hero.enemy1SelectScreen = &b.get("MissionPage1");
        hero.enemy2SelectScreen = &b.get("MissionPage2");
        hero.enemy3SelectScreen = &b.get("MissionPage3");
        hero.SelectionPanel = &b.get("HeroSelectionPanel");
        hero.SelectionPanelButton = &b.get("HeroPanelButton");
        hero.heroSelectText = &b.get("HeroSelectText");
        hero.ViewerDefaultStage = fc::Templates::find(kViewerDefaultStage);
        hero.ViewerButton = &viewerButton;
        hero.MapShowButton = &mapButton;
        for (int k = 1; k <= 7; ++k) hero.card[static_cast<std::size_t>(k)] = cardPicture(k);
        bind(b, "MainStopButton", hero, &MainSelectionScript::StopingButton);
        bind(b, "HeroPanelButton", hero, &MainSelectionScript::OpenSelectionPanel);
        bind(b, "HeroPanelClose", hero, &MainSelectionScript::CloseSelectionPanel);
        bind(b, "PartnerSelectionButton", hero, &MainSelectionScript::GoToPartnerSelect);
        void (MainSelectionScript::*choices[])() = {
            &MainSelectionScript::ChooseChar1, &MainSelectionScript::ChooseChar2, &MainSelectionScript::ChooseChar3,
            &MainSelectionScript::ChooseChar4, &MainSelectionScript::ChooseChar5};
        for (int k = 1; k <= 5; ++k) bind(b, "HeroChoice" + std::to_string(k), hero, choices[k - 1]);
        b.get("HeroSelectionPanel").addComponent<ChoosingHeroPanelScript>().collectionButton = &viewerButton;

        auto& partner = *b.get("PartnerSelection").getComponent<PartnerSelectionScript>();
        partner.imageWindow = &b.get("PartnerCardWindowA");
        partner.imageWindow2 = &b.get("PartnerCardWindowB");
        partner.ChoosingA = &b.get("ChoosingA");
        partner.ChoosingB = &b.get("ChoosingB");
        partner.stopButton = &b.get("PartnerStopButton");
        partner.toEnemySelect = &b.get("EnemySelectionButton");
        partner.enemySelectScreen = &b.get("MissionPage1");
        partner.mainCharSelectText = &b.get("HeroSelectText");
        partner.partnerSelectText = &b.get("PartnerSelectText");
        partner.mapButtons = &mapButton;
        partner.RestartSpin = &b.get("RestartSpin");
        partner.RestartSpin2 = &b.get("RestartSpin2");
        partner.TextOfSpinRemaining = &b.get("TextOfSpinRemaining");
        partner.GalleryButton = &viewerButton;
        for (int k = 1; k <= 9; ++k) partner.card[static_cast<std::size_t>(k)] = cardPicture(k);
        bind(b, "PartnerStopButton", partner, &PartnerSelectionScript::StopingButton);
        bind(b, "ChoosingA", partner, &PartnerSelectionScript::ChooseA);
        bind(b, "ChoosingB", partner, &PartnerSelectionScript::ChooseB);
        bind(b, "RestartSpin2", partner, &PartnerSelectionScript::ReSpinButton);
        bind(b, "PartnerVideoButton", partner, &PartnerSelectionScript::watchingAds);
        bind(b, "EnemySelectionButton", partner, &PartnerSelectionScript::GoToEnemySelect);

        // the dummies drop onto the selection stage with a puff of sparks
        auto& mainSpawner = b.get("MainDummySpot").addComponent<MainDummySpawner>();
        mainSpawner.particlesAtSpawn = fc::Templates::find("DummyArrival");
        mainSpawner.burstParticle = fc::Templates::find("FusionBurst");
        auto& partnerSpawner = b.get("PartnerDummySpot").addComponent<PartnerDummySpawner>();
        partnerSpawner.particlesAtSpawn = fc::Templates::find("DummyArrival");

        b.get("PartnerCharContainer").addComponent<PartnerContainerScript>();
    }

private:
    static void leadOn(fc::GameObject& button, fc::GameObject& screen) {
        button.setParent(&screen, true);
        button.transform().setPosition(fc::Vec3(kLeadOn, 0));
    }

    template <typename T>
    static void bind(SceneBuild& b, const std::string& name, T& target, void (T::*op)()) {
        if (auto* button = b.get(name).getComponent<fc::Button>()) button->onClick.push_back(fc::bindCall(target, op));
        else b.world.log().contentFault(name + " is not a button");
    }

    static void buildHeroScreen(SceneBuild& b) {
        using namespace ui;
        fc::GameObject& screen = panel(b, "HeroScreen", nullptr);
        banner(b, "HeroSelectText", &screen, {640, 625}, {760, 72}, "CHOOSE YOUR HERO", 50, kTitle);
        image(b, "MainCardWindow", &screen, {640, 385}, kHeroCard, kCard, true, cardPicture(1));
        captioned(b, "MainStopButton", &screen, {640, 150}, {240, 84}, kStop, "STOP", 40);
        captioned(b, "HeroPanelButton", &screen, {1110, 250}, {230, 70}, kPlain, "PICK 1-5", 28);

        fc::GameObject& choices =
            coveringPanel(b, "HeroSelectionPanel", &screen, {640, 390}, kChoicePanel, kPanel, false).gameObject();
        banner(b, "HeroSelectionPanelText", &choices, {640, 560}, {700, 56}, "CHOOSE DIRECTLY", 36, kTitle);
        for (int k = 1; k <= 5; ++k) {
            const fc::Vec2 at(640 + static_cast<float>(k - 3) * kChoiceStep, 400);
            fc::Button& card = button(b, "HeroChoice" + std::to_string(k), &choices, at, kChoiceCard, kCard);
            card.gameObject().getComponent<fc::Image>()->picture = cardPicture(k);
            label(b, "HeroChoiceName" + std::to_string(k), &choices, at - fc::Vec2(0, 100), {170, 30},
                  std::string(characterStats(k).displayName), 18);
        }
        // above the screen's STOP, which stays up below the panel
        choices.getComponent<fc::Widget>()->backButton =
            &captioned(b, "HeroPanelClose", &choices, {640, 226}, {200, 60}, kPlain, "CLOSE", 26);
    }

    static void buildPartnerScreen(SceneBuild& b) {
        using namespace ui;
        fc::GameObject& screen = panel(b, "PartnerSelection", nullptr, false);
        screen.addComponent<PartnerSelectionScript>();
        banner(b, "PartnerSelectText", &screen, {640, 625}, {760, 72}, "CHOOSE YOUR PARTNER", 50, kTitle);
        image(b, "PartnerCardWindowA", &screen, {470, 395}, kPartnerCard, kCard, true, cardPicture(1));
        image(b, "PartnerCardWindowB", &screen, {810, 395}, kPartnerCard, kCard, true, cardPicture(2));
        // the take buttons go with their cards
        captioned(b, "ChoosingA", b.world.find("PartnerCardWindowA"), {470, 224}, {190, 62}, kGo, "TAKE", 30);
        captioned(b, "ChoosingB", b.world.find("PartnerCardWindowB"), {810, 224}, {190, 62}, kGo, "TAKE", 30);
        // STOP and RE-SPIN stand between the take buttons and the advert banner along the bottom edge
        captioned(b, "PartnerStopButton", &screen, kPartnerStop, {240, 80}, kStop, "STOP", 40);
        captioned(b, "RestartSpin2", &screen, kPartnerStop, {240, 80}, kPlain, "RE-SPIN", 34, false);

        // how many re-spins are left, beside the re-spin button once the cards settle
        fc::GameObject& left = panel(b, "TextOfSpinRemaining", &screen, false);
        label(b, "SpinRemainingCaption", &left, kPartnerStop - kSpinsLeftAt, {170, 30}, "re-spins left:", 22);
        banner(b, "SpinRemainingCount", &left, kPartnerStop - kSpinsLeftAt + fc::Vec2(103, 0), {40, 30}, "3", 26,
               kTitle)
            .gameObject()
            .addComponent<TMProSpinAgain>();

        // the offer in the corner whenever re-spins are left
        // (under the hub's news button in the corner)
        fc::GameObject& badge = image(b, "RestartSpin", &screen, kSpinsBadge, {200, 56}, kPanel, false).gameObject();
        label(b, "RestartSpinCaption", &badge, kSpinsBadge - fc::Vec2(25, 0), {140, 40}, "RE-SPINS", 24);
        banner(b, "RestartSpinCount", &badge, kSpinsBadge + fc::Vec2(65, 0), {50, 40}, "3", 30, kTitle)
            .gameObject()
            .addComponent<TMProSpinAgain>();

        // a watched video grants more re-spins; the offer shows only while one is ready
        fc::GameObject& video = panel(b, "RewardAdButtons", &screen, false);
        captioned(b, "PartnerVideoButton", &video, {1150, 530}, {220, 64}, kVideo, "VIDEO: +5 SPINS", 22);
    }
};

}   // namespace

std::unique_ptr<ScenePart> selectionScreensPart() { return std::make_unique<SelectionScreensPart>(); }

}   // namespace content
