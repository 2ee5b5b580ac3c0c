// Both shield screens, in screen pixels (1280 x 720, origin bottom-left, y up). The halves slide
// in from the left and right edges and meet in the middle, where the blue shield opens the tap
// window; a full-screen tap target takes the tap. The shield canvas sits above the battle
// buttons so that the tap lands on the shield.
//
// Objects others may use by name:
//   "ShieldScreen"        the normal shield's panel (ShieldPanelScript); shown by the turn controller
//   "ShieldManager"       carries ShieldPrepareScript (always active, so requests are never missed)
//   "screenTouchPanel"    the normal shield's full-screen tap target
//   "SpecialShieldManager"  carries ShieldSpecial and TransformShieldScript (always active)
//   "SpecialShield"       the special shield's panel
//   "SpecialTouchPanel"   the special shield's full-screen tap target
//   "SpecialStrikeMarks"  the three strikes' marks (ShieldStrikeMarks), "SpecialStrikeMark1".."3"
#include <string>

#include "app/TimedInstruction.h"
#include "battle/ShieldPanelScript.h"
#include "battle/ShieldPrepareScript.h"
#include "battle/ShieldScript.h"
#include "battle/ShieldSpecial.h"
#include "battle/ShieldStrikeMarks.h"
#include "battle/TransformShieldScript.h"
#include "collection/ImageScalingIn.h"
#include "content/BattleScreens.h"
#include "content/SceneParts.h"
#include "content/UiBuild.h"
#include "platform/Operations.h"
#include "platform/Ui.h"

namespace content {
namespace {

constexpr float kCentreX = 640, kCentreY = 360;
constexpr float kPopY = 430;           // "BLOCKED!" / "MISSED!" over the shield, under the type marker and the damage
constexpr float kStrikeMarksX = 920;   // right of the shield (its halves meet 190 pixels either side of the middle)
constexpr fc::Vec4 kHalfSteel{0.55f, 0.62f, 0.72f, 1};
constexpr fc::Vec4 kBlue{0.25f, 0.65f, 1.0f, 1};
constexpr fc::Vec4 kGold{1.0f, 0.8f, 0.2f, 1};
constexpr fc::Vec4 kGlow{0.5f, 0.85f, 1.0f, 0.45f};
constexpr fc::Vec4 kOutline{1, 1, 1, 0.85f};
constexpr fc::Vec4 kSuccess{0.35f, 1.0f, 0.45f, 1};
constexpr fc::Vec4 kFailed{1.0f, 0.3f, 0.25f, 1};

fc::GameObject& at(SceneBuild& b, std::string name, fc::GameObject& parent, fc::Vec2 centre) {
    return ui::placed(b, std::move(name), &parent, centre);
}

fc::GameObject& picture(SceneBuild& b, std::string name, fc::GameObject& parent, fc::Vec2 centre, fc::Vec2 size,
                        fc::Vec4 color, bool shown, std::string look) {
    return ui::image(b, std::move(name), &parent, centre, size, color, shown, std::move(look)).gameObject();
}

// A result text that pops in and hides itself after a while.
fc::GameObject& popText(SceneBuild& b, std::string name, fc::GameObject& parent, float y, std::string text,
                        fc::Vec4 color) {
    fc::GameObject& o =
        ui::banner(b, std::move(name), &parent, {kCentreX, y}, {700, 80}, std::move(text), 56, color).gameObject();
    o.addComponent<ImageScalingIn>();
    o.setActive(false);
    return o;
}

fc::GameObject& hint(SceneBuild& b, std::string name, fc::GameObject& parent, float y, std::string text) {
    return ui::label(b, std::move(name), &parent, {kCentreX, y}, {800, 40}, std::move(text), 28).gameObject();
}

// The whole screen below the pause button's row, which keeps its taps.
fc::TapTarget& fullScreenTap(SceneBuild& b, std::string name, fc::GameObject& parent) {
    fc::GameObject& o = at(b, std::move(name), parent, ui::kBelowTopRowCentre);
    auto& tap = o.addComponent<fc::TapTarget>();
    tap.size = ui::kBelowTopRowSize;
    o.setActive(false);
    return tap;
}

// The pieces both screens share: halves at the edges, the met shields, outlines and texts.
struct ShieldPieces {
    fc::GameObject *left, *right, *blue, *gold, *success, *failed, *instruction, *glow, *outline, *pointer;
};

ShieldPieces buildPieces(SceneBuild& b, fc::GameObject& panel, const std::string& prefix, const char* instruction) {
    ShieldPieces p{};
    // Each half is drawn as its half of the whole shield, so the two form it where they meet;
    // the outline marks that place from the start, and the met shield lights up "TAP!".
    p.glow = &picture(b, prefix + "outlineGlow", panel, {kCentreX, kCentreY}, {440, 490}, kGlow, false, "ShieldGlow");
    p.outline = &picture(b, prefix + "outlineShield", panel, {kCentreX, kCentreY}, {380, 420}, kOutline, false,
                         "ShieldOutline");
    p.left = &picture(b, prefix + "LeftShield", panel, {0, kCentreY}, {380, 420}, kHalfSteel, false, "ShieldHalfLeft");
    p.right =
        &picture(b, prefix + "RightShield", panel, {1280, kCentreY}, {380, 420}, kHalfSteel, false, "ShieldHalfRight");
    p.blue = &picture(b, prefix + "BlueShield", panel, {kCentreX, kCentreY}, {380, 420}, kBlue, false, "ShieldTap");
    p.gold = &picture(b, prefix + "GoldShield", panel, {kCentreX, kCentreY}, {380, 420}, kGold, false, "ShieldGold");
    p.success = &popText(b, prefix + "successText", panel, kPopY, "BLOCKED!", kSuccess);
    p.failed = &popText(b, prefix + "failedText", panel, kPopY, "MISSED!", kFailed);
    p.instruction = &hint(b, prefix + "Instruction", panel, 110, instruction);
    p.instruction->setActive(false);
    p.pointer =
        &picture(b, prefix + "pointer", panel, {kCentreX, 200}, {56, 56}, fc::Vec4(1, 1, 1, 0.9f), false, "TapMark");
    return p;
}

}   // namespace

fc::GameObject& buildShieldCanvas(fc::World& w) {
    SceneBuild b{w};
    return ui::canvas(b, "ShieldCanvas", 20, true);
}

ShieldPrepareScript& buildNormalShield(fc::World& w, fc::GameObject& canvasObject) {
    SceneBuild b{w};
    fc::GameObject& manager = at(b, "ShieldManager", canvasObject, {kCentreX, kCentreY});
    auto& shield = manager.addComponent<ShieldPrepareScript>();
    fc::GameObject& panel = at(b, "ShieldScreen", manager, {kCentreX, kCentreY});
    panel.addComponent<ShieldPanelScript>();

    const ShieldPieces p = buildPieces(b, panel, "", "Tap the screen when the shields meet");
    auto& leftHalf = p.left->addComponent<ShieldScript>();
    leftHalf.minusValue = true;   // slides toward larger x
    leftHalf.xTransform = true;
    auto& rightHalf = p.right->addComponent<ShieldScript>();
    rightHalf.minusValue = false;
    rightHalf.xTransform = true;
    shield.LeftShield = p.left;
    shield.RightShield = p.right;
    shield.BlueShield = p.blue;
    shield.GoldShield = p.gold;
    shield.successText = p.success;
    shield.failedText = p.failed;
    shield.Instruction = p.instruction;
    shield.outlineGlow = p.glow;
    shield.outlineShield = p.outline;
    shield.pointer = p.pointer;
    shield.shieldPanel = &panel;

    fc::TapTarget& tap = fullScreenTap(b, "screenTouchPanel", panel);
    tap.onPress.push_back(fc::bindCall(shield, &ShieldPrepareScript::DefendScreenActiv));
    shield.screenTouchPanel = &tap.gameObject();
    panel.setActive(false);
    return shield;
}

ShieldSpecial& buildSpecialShield(fc::World& w, fc::GameObject& canvasObject) {
    SceneBuild b{w};
    fc::GameObject& manager = at(b, "SpecialShieldManager", canvasObject, {kCentreX, kCentreY});
    auto& special = manager.addComponent<ShieldSpecial>();
    auto& cycles = manager.addComponent<TransformShieldScript>();
    fc::GameObject& panel = at(b, "SpecialShield", manager, {kCentreX, kCentreY});

    const ShieldPieces p = buildPieces(b, panel, "Special", "Block all three strikes: tap when the shields meet");
    p.instruction->addComponent<TimedInstruction>();
    special.SpecialShield = &panel;
    special.LeftShield = p.left;
    special.RightShield = p.right;
    special.BlueShield = p.blue;
    special.GoldShield = p.gold;
    special.successText = p.success;
    special.failedText = p.failed;
    special.Instruction = p.instruction;
    special.outlineGlow = p.glow;
    special.outlineShield = p.outline;
    special.perfectText = &popText(b, "perfectText", panel, 520, "PERFECT!", kGold);

    cycles.leftShield = p.left;
    cycles.rightShield = p.right;
    cycles.midShield = p.blue;   // the special shield's blue shield: its window is the strike's
    cycles.pointer = p.pointer;
    fc::GameObject& tapNow = hint(b, "SpecialButton", panel, 180, "TAP!");
    tapNow.setActive(false);
    cycles.button = &tapNow;

    // the three strikes, top to bottom, right of the shield
    fc::GameObject& marksObject = at(b, "SpecialStrikeMarks", panel, {kStrikeMarksX, kCentreY});
    auto& strikeMarks = marksObject.addComponent<ShieldStrikeMarks>();
    strikeMarks.shield = &special;
    ui::label(b, "SpecialStrikeMarksTitle", &marksObject, {kStrikeMarksX, kCentreY + 175}, {160, 30}, "STRIKES", 22);
    for (int i = 0; i < ShieldSpecial::kStrikes; ++i)
        strikeMarks.marks[static_cast<std::size_t>(i)] =
            &ui::image(b, "SpecialStrikeMark" + std::to_string(i + 1), &marksObject,
                       {kStrikeMarksX, kCentreY + 105 - 105.0f * static_cast<float>(i)}, {70, 78},
                       strikeMarks.pendingColour, true, strikeMarks.pendingPicture);

    fc::TapTarget& tap = fullScreenTap(b, "SpecialTouchPanel", panel);
    tap.onPress.push_back(fc::bindCall(special, &ShieldSpecial::SpecialEnemyButton));
    special.screenTouchPanel = &tap.gameObject();
    panel.setActive(false);
    return special;
}

namespace {

class ShieldPart : public ScenePart {
public:
    void build(SceneBuild& b) override {
        fc::GameObject& canvas = buildShieldCanvas(b.world);
        buildNormalShield(b.world, canvas);
        buildSpecialShield(b.world, canvas);
    }
};

}   // namespace

std::unique_ptr<ScenePart> shieldPart() { return std::make_unique<ShieldPart>(); }

}   // namespace content
