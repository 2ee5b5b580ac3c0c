// The partner's three option screens and the two mashing screens, on their own canvas above the
// battle buttons; and the CombinationAttack manager that runs them.
//
// Objects others may use:
//   "PartnerCanvas"        the canvas of everything below
//   "CombinationAttack"    CombinationAttack (always active)
//   "AssistAttack", "AssistSpecial", "AssistDefense"   the option screens (hidden), each with
//                          "<screen>Portrait" (AssistScreenImage), "<screen>Accept", "<screen>Decline"
//   "AssistEnemyScreen"    the second enemy's portrait screen (AssistEnemyScreen, hidden)
//   special alone:  "MashInstructionText", "MashBar", "MashGo" (GoImageScript), "MashTapTarget",
//                   "MashInstruction2", "MashDamageText1", "MashDamageText2"
//   double special: "PartnerMashGo" (GoImageForPartner), "PartnerMashBar" (with the
//                   "PartnerMashInstruction" label below it), "PartnerMashTapTarget",
//                   "PartnerMashInstruction2", "PartnerMashDamageText1", "PartnerMashDamageText2"
// Wired from other parts: "SpCamPlayer" (CameraSpecialScript), "PartnerStillCam" (CameraStill),
// the containers "MainCharContainer", "PartnerCharContainer", "Enemy1CharContainer", "ShieldScreen".
#include "battle/AssistEnemyScreen.h"
#include "battle/AssistScreenImage.h"
#include "battle/CombinationAttack.h"
#include "battle/GoImageForPartner.h"
#include "battle/GoImageScript.h"
#include "content/PartnerOptions.h"
#include "content/SceneParts.h"
#include "content/UiBuild.h"
#include "platform/Operations.h"
#include "staging/CameraSpecialScript.h"
#include "staging/CameraStill.h"
#include "ui/ButtonDelayer.h"

namespace content {
namespace {

// The alpha of 0.85 leaves the battle faintly visible behind an option screen's panel; the other
// colours here are opaque.
constexpr fc::Vec4 kPanel{0.05f, 0.07f, 0.16f, 0.85f};
constexpr fc::Vec4 kAccept{0.2f, 0.75f, 0.35f, 1};
constexpr fc::Vec4 kDecline{0.8f, 0.25f, 0.25f, 1};
constexpr fc::Vec4 kBar{1, 0.6f, 0.1f, 1};
constexpr fc::Vec4 kGo{1, 0.85f, 0.2f, 1};
constexpr fc::Vec2 kMiddle = ui::kScreenCentre;
constexpr std::size_t kPortraitNameRoom = 48;   // longer than any hero's portrait name

// One question to the player. The name is both the screen's object name and the prefix of its
// children, so "AssistAttack" yields "AssistAttackAccept" and "AssistAttackDecline". Both wire()
// and partnerOptionScreens() rebuild those strings to find the buttons, so a changed suffix has to
// change in all three places.
struct OptionRow {
    const char* name;
    const char* question;
    void (CombinationAttack::*accept)();
    void (CombinationAttack::*decline)();
};

// The order of the rows is also the order in which partnerOptionScreens() returns the screens. A
// NO is not a plain close: each row names its own CombinationAttack method for carrying on without
// the partner.
const OptionRow kOptions[] = {
    {"AssistAttack", "Call your partner in?", &CombinationAttack::CombinationAttackButton,
     &CombinationAttack::NextScreenChecker},
    {"AssistSpecial", "Special together?", &CombinationAttack::CombinationSpecialButton,
     &CombinationAttack::SpecialOnItsOwn},
    {"AssistDefense", "Let your partner defend?", &CombinationAttack::CombinationDefendButton,
     &CombinationAttack::DefendAlone},
};

// The pieces of one mashing screen, all hidden until the screen opens.
struct MashScreen {
    // These are plain pointers to objects created through the SceneBuild; the struct neither owns
    // nor frees them, so copying it is cheap and shares the same objects.
    fc::GameObject* bar;
    fc::GameObject* go;
    fc::GameObject* tapTarget;
    fc::GameObject* instruction2;
    fc::GameObject* damage1;
    fc::GameObject* damage2;
};

// Builds one set of pieces, named from the prefix: "Mash" gives "MashBar" and "MashTapTarget",
// "PartnerMash" gives "PartnerMashBar" and "PartnerMashTapTarget". The hit relay part looks up
// both tap targets by these names and simply leaves its hint out when one is not found, so a
// renamed suffix loses the hint without an error.
MashScreen buildMashScreen(SceneBuild& b, fc::GameObject& canvas, const std::string& prefix) {
    using namespace ui;
    MashScreen s{};
    // Centred at y 104 and 36 high, the bar covers y 86 to 122. The second instruction, centred at
    // 154 and 50 high, starts at 129, so the two do not overlap.
    s.bar = &image(b, prefix + "Bar", &canvas, {640, 104}, {900, 36}, kBar, false).gameObject();
    s.go = &banner(b, prefix + "Go", &canvas, kMiddle, {420, 160}, "GO!", 110, kGo, false).gameObject();
    auto& tap = panel(b, prefix + "TapTarget", &canvas, false).addComponent<fc::TapTarget>();
    tap.gameObject().transform().setPosition({kBelowTopRowCentre.x, kBelowTopRowCentre.y, 0});
    tap.size = kBelowTopRowSize;   // the pause button above keeps its taps
    s.tapTarget = &tap.gameObject();
    s.instruction2 =
        &label(b, prefix + "Instruction2", &canvas, {640, 154}, {700, 50}, "Tap as fast as you can!", 34, false)
             .gameObject();
    // The two damage labels mirror each other 380 pixels either side of the middle, at x 260 and
    // 1020. They start empty because their text is only known during play.
    s.damage1 = &label(b, prefix + "DamageText1", &canvas, {260, 420}, {360, 90}, "", 56, false).gameObject();
    s.damage2 = &label(b, prefix + "DamageText2", &canvas, {1020, 420}, {360, 90}, "", 56, false).gameObject();
    return s;
}

class MashingPart : public ScenePart {
public:
    void build(SceneBuild& b) override {
        using namespace ui;
        // Order 20 draws these screens over the mission pages (16) and under the intro's cover
        // canvas (30).
        fc::GameObject& canvas = ui::canvas(b, "PartnerCanvas", 20, true);
        // The manager has to exist before the loop below, since every button binds its call to
        // this very object. It is created outside the canvas, so hiding a screen never switches it
        // off.
        auto& combo = b.world.createObject("CombinationAttack").addComponent<CombinationAttack>();

        for (const OptionRow& o : kOptions) {
            fc::GameObject& screen = panel(b, o.name, &canvas, false);
            frontPanel(b, std::string(o.name) + "Back", &screen, {640, 360}, {620, 380}, kPanel);
            auto& portrait = image(b, std::string(o.name) + "Portrait", &screen, {640, 420}, {200, 200}, {1, 1, 1, 1});
            // Reserving here lets a name of up to 48 characters be copied in later without a new
            // allocation in the middle of a battle.
            portrait.picture.reserve(kPortraitNameRoom);   // the partner's portrait is set when it shows
            screen.addComponent<AssistScreenImage>().Aw = &portrait.gameObject();
            label(b, std::string(o.name) + "Question", &screen, {640, 275}, {560, 50}, o.question, 34);
            // YES and NO sit 120 pixels either side of x 640. At 200 wide they end at 620 and
            // begin at 660, which leaves a gap of 40 between them.
            auto& yes = button(b, std::string(o.name) + "Accept", &screen, {520, 200}, {200, 80}, kAccept);
            yes.onClick.push_back(fc::bindCall(combo, o.accept));
            // Only the accept button gets a delayer. Its partnerContainer stays unset until
            // wire(), because that container is made by another part.
            yes.gameObject().addComponent<ButtonDelayer>();   // the partner comes back on stage first
            label(b, std::string(o.name) + "AcceptText", &yes.gameObject(), {520, 200}, {200, 80}, "YES", 36);
            auto& no = button(b, std::string(o.name) + "Decline", &screen, {760, 200}, {200, 80}, kDecline);
            no.onClick.push_back(fc::bindCall(combo, o.decline));
            label(b, std::string(o.name) + "DeclineText", &no.gameObject(), {760, 200}, {200, 80}, "NO", 36);
        }
        // This screen asks nothing: it has no buttons and no row in kOptions, so
        // partnerOptionScreens() does not report it.
        fc::GameObject& enemyScreen = panel(b, "AssistEnemyScreen", &canvas, false);
        auto& enemyPortrait = image(b, "AssistEnemyPortrait", &enemyScreen, {640, 420}, {200, 200}, {1, 1, 1, 1});
        enemyScreen.addComponent<AssistEnemyScreen>().Aw = &enemyPortrait.gameObject();

        // special alone
        label(b, "MashInstructionText", &canvas, {640, 600}, {800, 60}, "Get ready to mash!", 40, false);
        MashScreen alone = buildMashScreen(b, canvas, "Mash");
        // The script sits on the go sign itself and is handed the pieces that belong with it. The
        // bar is not among them; the camera script receives that in wire().
        auto& go = alone.go->addComponent<GoImageScript>();
        go.panelOn = alone.tapTarget;
        go.instruction2 = alone.instruction2;
        go.damageText1 = alone.damage1;
        go.damageText2 = alone.damage2;
        // Both tap targets call the same MashingButtonSpecial. What differs is the labels: uiText
        // and uiText2 belong to the special alone, uiText3 and uiText4 to the double special.
        alone.tapTarget->getComponent<fc::TapTarget>()->onPress.push_back(
            fc::bindCall(combo, &CombinationAttack::MashingButtonSpecial));
        combo.uiText = alone.damage1->getComponent<fc::TextLabel>();
        combo.uiText2 = alone.damage2->getComponent<fc::TextLabel>();

        // double special
        MashScreen together = buildMashScreen(b, canvas, "PartnerMash");
        // Shown at the go sign; it goes with the bar when the count ends.
        label(b, "PartnerMashInstruction", together.bar, {640, 600}, {800, 60}, "Together now!", 40, false);
        auto& goPartner = together.go->addComponent<GoImageForPartner>();
        goPartner.panelOn = together.tapTarget;
        goPartner.instruction2 = together.instruction2;
        goPartner.damageText1 = together.damage1;
        goPartner.damageText2 = together.damage2;
        // MashScreen has no field for this extra label, so it is fetched by name. The label must
        // therefore be created before this line, under exactly this name.
        goPartner.instuction = b.world.find("PartnerMashInstruction");
        together.tapTarget->getComponent<fc::TapTarget>()->onPress.push_back(
            fc::bindCall(combo, &CombinationAttack::MashingButtonSpecial));
        combo.uiText3 = together.damage1->getComponent<fc::TextLabel>();
        combo.uiText4 = together.damage2->getComponent<fc::TextLabel>();
        // The camera scripts that need these pieces belong to other parts, so the pointers are
        // kept here for wire(), which must run on the same part object after build().
        alone_ = alone;
        together_ = together;
    }

    // Connects the manager and the two special cameras to objects of other parts, so it needs
    // every part's build() to be finished. The component is dereferenced unchecked because build()
    // above always adds it.
    void wire(SceneBuild& b) override {
        auto& combo = *b.get("CombinationAttack").getComponent<CombinationAttack>();
        combo.comboAttack = &b.get("AssistAttack");
        combo.combinationSpecial = &b.get("AssistSpecial");
        combo.comboDefend = &b.get("AssistDefense");
        combo.player = &b.get("MainCharContainer");
        combo.partner = &b.get("PartnerCharContainer");
        // Reads combo.partner, so it has to stay below the line that sets it.
        for (const OptionRow& o : kOptions)
            b.get(std::string(o.name) + "Accept").getComponent<ButtonDelayer>()->partnerContainer = combo.partner;
        combo.enemy = &b.get("Enemy1CharContainer");
        combo.shieldPanel = &b.get("ShieldScreen");
        combo.SpPlayerCam = &b.get("SpCamPlayer");
        combo.partnerStillCam = &b.get("PartnerStillCam");

        // The camera object itself is required, but its script is optional: without a
        // CameraSpecialScript the block is skipped and the rest of the wiring goes on. The opening
        // instruction is fetched by name because it is not one of the MashScreen pieces.
        if (auto* special = b.get("SpCamPlayer").getComponent<CameraSpecialScript>()) {
            special->InstructionText = &b.get("MashInstructionText");
            special->BarImage = alone_.bar;
            special->GoImage = alone_.go;
            special->panelButton = alone_.tapTarget;
            special->instruction2 = alone_.instruction2;
            special->damageText1 = alone_.damage1;
            special->damageText2 = alone_.damage2;
        }
        // The same hand-over for the double special, to the still camera. There is no instruction
        // text to pass, since "PartnerMashInstruction" hangs below the bar and is shown and hidden
        // with it.
        if (auto* still = b.get("PartnerStillCam").getComponent<CameraStill>()) {
            still->goText = together_.go;
            still->BarImage = together_.bar;
            still->panelButton = together_.tapTarget;
            still->instruction2 = together_.instruction2;
            still->damageText1 = together_.damage1;
            still->damageText2 = together_.damage2;
        }
    }

private:
    // All pointers are null until build() fills them.
    MashScreen alone_{}, together_{};
};

}   // namespace

std::unique_ptr<ScenePart> mashingPart() { return std::make_unique<MashingPart>(); }

// Finds the screens by name in a finished world and pairs each with its two buttons, in the order
// attack, special, defense.
std::vector<PartnerOptionScreen> partnerOptionScreens(const fc::World& world) {
    std::vector<PartnerOptionScreen> screens;
    for (const OptionRow& o : kOptions) {
        fc::GameObject* screen = world.find(o.name);
        // All or nothing: one absent screen gives an empty list, even if earlier rows were found,
        // so a caller never gets a partial set. The buttons are not tested separately, as build()
        // makes them together with their screen.
        if (!screen) return {};
        screens.push_back({fc::Ref<fc::GameObject>(screen),
                           fc::Ref<fc::GameObject>(world.find(std::string(o.name) + "Accept")),
                           fc::Ref<fc::GameObject>(world.find(std::string(o.name) + "Decline"))});
    }
    return screens;
}

}   // namespace content
