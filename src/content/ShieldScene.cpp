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
#include <string>

#include "app/TimedInstruction.h"
#include "battle/ShieldPanelScript.h"
#include "battle/ShieldPrepareScript.h"
#include "battle/ShieldScript.h"
#include "battle/ShieldSpecial.h"
#include "battle/TransformShieldScript.h"
#include "collection/ImageScalingIn.h"
#include "content/BattleScreens.h"
#include "content/SceneParts.h"
#include "platform/Operations.h"
#include "platform/Ui.h"

namespace content {
namespace {

constexpr float kCentreX = 640, kCentreY = 360;
constexpr fc::Vec4 kHalfSteel{0.55f, 0.62f, 0.72f, 1};
constexpr fc::Vec4 kBlue{0.2f, 0.55f, 1.0f, 0.9f};
constexpr fc::Vec4 kGold{1.0f, 0.8f, 0.2f, 1};
constexpr fc::Vec4 kGlow{0.5f, 0.85f, 1.0f, 0.35f};
constexpr fc::Vec4 kOutline{1, 1, 1, 0.5f};
constexpr fc::Vec4 kSuccess{0.35f, 1.0f, 0.45f, 1};
constexpr fc::Vec4 kFailed{1.0f, 0.3f, 0.25f, 1};

fc::GameObject& at(fc::World& w, const std::string& name, fc::GameObject& parent, float x, float y) {
    fc::GameObject& o = w.createObject(name, &parent);
    o.transform().setPosition(fc::Vec3(x, y, 0));
    return o;
}

fc::GameObject& picture(fc::World& w, const std::string& name, fc::GameObject& parent, float x, float y,
                        float width, float height, fc::Vec4 color, bool shown) {
    fc::GameObject& o = at(w, name, parent, x, y);
    auto& img = o.addComponent<fc::Image>();
    img.size = fc::Vec2(width, height);
    img.color = color;
    o.setActive(shown);
    return o;
}

// A result text that pops in and hides itself after a while.
fc::GameObject& popText(fc::World& w, const std::string& name, fc::GameObject& parent, float y, std::string text,
                        fc::Vec4 color) {
    fc::GameObject& o = at(w, name, parent, kCentreX, y);
    auto& t = o.addComponent<fc::TextBlock>();
    t.text = std::move(text);
    t.fontSize = 56;
    t.color = color;
    t.size = fc::Vec2(700, 80);
    o.addComponent<ImageScalingIn>();
    o.setActive(false);
    return o;
}

fc::GameObject& hint(fc::World& w, const std::string& name, fc::GameObject& parent, float y, std::string text) {
    fc::GameObject& o = at(w, name, parent, kCentreX, y);
    auto& t = o.addComponent<fc::TextLabel>();
    t.text = std::move(text);
    t.fontSize = 28;
    t.size = fc::Vec2(800, 40);
    return o;
}

fc::TapTarget& fullScreenTap(fc::World& w, const std::string& name, fc::GameObject& parent) {
    fc::GameObject& o = at(w, name, parent, kCentreX, kCentreY);
    auto& tap = o.addComponent<fc::TapTarget>();
    tap.size = fc::Vec2(1280, 720);
    o.setActive(false);
    return tap;
}

// The pieces both screens share: halves at the edges, the met shields, outlines and texts.
struct ShieldPieces {
    fc::GameObject *left, *right, *blue, *gold, *success, *failed, *instruction, *glow, *outline, *pointer;
};

ShieldPieces buildPieces(fc::World& w, fc::GameObject& panel, const std::string& prefix, const char* instruction) {
    ShieldPieces p{};
    p.glow = &picture(w, prefix + "outlineGlow", panel, kCentreX, kCentreY, 420, 470, kGlow, false);
    p.outline = &picture(w, prefix + "outlineShield", panel, kCentreX, kCentreY, 380, 430, kOutline, false);
    p.left = &picture(w, prefix + "LeftShield", panel, 0, kCentreY, 190, 400, kHalfSteel, false);
    p.right = &picture(w, prefix + "RightShield", panel, 1280, kCentreY, 190, 400, kHalfSteel, false);
    p.blue = &picture(w, prefix + "BlueShield", panel, kCentreX, kCentreY, 380, 420, kBlue, false);
    p.gold = &picture(w, prefix + "GoldShield", panel, kCentreX, kCentreY, 380, 420, kGold, false);
    p.success = &popText(w, prefix + "successText", panel, 600, "BLOCKED!", kSuccess);
    p.failed = &popText(w, prefix + "failedText", panel, 600, "MISSED!", kFailed);
    p.instruction = &hint(w, prefix + "Instruction", panel, 110, instruction);
    p.instruction->setActive(false);
    p.pointer = &picture(w, prefix + "pointer", panel, kCentreX, 200, 48, 48, fc::Vec4(1, 1, 1, 0.9f), false);
    return p;
}

}  // namespace

fc::GameObject& buildShieldCanvas(fc::World& w) {
    fc::GameObject& canvasObject = w.createObject("ShieldCanvas");
    canvasObject.addComponent<fc::Canvas>().sortOrder = 20;
    return canvasObject;
}

ShieldPrepareScript& buildNormalShield(fc::World& w, fc::GameObject& canvasObject) {
    fc::GameObject& manager = at(w, "ShieldManager", canvasObject, kCentreX, kCentreY);
    auto& shield = manager.addComponent<ShieldPrepareScript>();
    fc::GameObject& panel = at(w, "ShieldScreen", manager, kCentreX, kCentreY);
    panel.addComponent<ShieldPanelScript>();

    const ShieldPieces p = buildPieces(w, panel, "", "Tap the screen when the shields meet");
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

    fc::TapTarget& tap = fullScreenTap(w, "screenTouchPanel", panel);
    tap.onPress.push_back(fc::bindCall(shield, &ShieldPrepareScript::DefendScreenActiv));
    shield.screenTouchPanel = &tap.gameObject();
    panel.setActive(false);
    return shield;
}

ShieldSpecial& buildSpecialShield(fc::World& w, fc::GameObject& canvasObject) {
    fc::GameObject& manager = at(w, "SpecialShieldManager", canvasObject, kCentreX, kCentreY);
    auto& special = manager.addComponent<ShieldSpecial>();
    auto& cycles = manager.addComponent<TransformShieldScript>();
    fc::GameObject& panel = at(w, "SpecialShield", manager, kCentreX, kCentreY);

    const ShieldPieces p = buildPieces(w, panel, "Special", "Block all three strikes: tap when the shields meet");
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
    special.perfectText = &popText(w, "perfectText", panel, 520, "PERFECT!", kGold);

    cycles.leftShield = p.left;
    cycles.rightShield = p.right;
    cycles.midShield = p.blue;   // the special shield's blue shield: its window is the strike's
    cycles.pointer = p.pointer;
    fc::GameObject& tapNow = hint(w, "SpecialButton", panel, 180, "TAP!");
    tapNow.setActive(false);
    cycles.button = &tapNow;

    fc::TapTarget& tap = fullScreenTap(w, "SpecialTouchPanel", panel);
    tap.onPress.push_back(fc::bindCall(special, &ShieldSpecial::SpecialEnemyButton));
    special.screenTouchPanel = &tap.gameObject();
    panel.setActive(false);
    return special;
}

namespace {

class ShieldPart : public ScenePart {
public:
    ShieldPart() : ScenePart(45) {}

    void build(SceneBuild& b) override {
        fc::GameObject& canvas = buildShieldCanvas(b.world);
        buildNormalShield(b.world, canvas);
        buildSpecialShield(b.world, canvas);
    }
};

ShieldPart part;

}  // namespace
}  // namespace content
