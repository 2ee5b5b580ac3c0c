// The battle screen's small animations, put on widgets other parts build: the cue and combo marks
// breathe (their opacity rises and falls), the "TIME UP", "Turn over!" and enemy special notices
// pulse in width, the "SPECIAL MAX" labels burst a swelling glow each time they come up (the turn
// controller brings them back while the gauge stays full, so the glow repeats each second), and a
// four-bar ladder beside the partner's "READY" runs down and refills. The selection view's light
// change is told where the character viewer's camera is.
//
// Objects this part makes:
//   "MaxedTextP.Shadow", "MaxedTextE.Shadow"   the glows of the "SPECIAL MAX" labels
//   "PartnerReadyBars" with "PartnerReadyBar1".."PartnerReadyBar4" (top to bottom), beside "READY"
// Objects of other parts looked up by name: "PunchCue", "KickCue", "EnergyCue", "PunchCombo",
// "KickCombo", "EnergyCombo", "TimeUpCase", "CautionNotice", "EnemySpecialText", "MaxedTextP",
// "MaxedTextE", "partnerFULLImage", "SelectionCam", and "ViewerCam" (an inactive stand-in is made
// while no part builds the character viewer).
#include <string>

#include "content/SceneParts.h"
#include "content/UiBuild.h"
#include "platform/Ui.h"
#include "ui/Blink4Image.h"
#include "ui/BlinkingAlphaScript.h"
#include "ui/GrowTextScript.h"
#include "ui/LightChangeForSelectionCam.h"
#include "ui/ShadowText.h"

namespace content {
namespace {

// The marks breathe between a little under half and full opacity, about a third of a second each way.
constexpr float kMarkFaintest = 0.45f, kMarkFullest = 1.0f, kMarkRate = 1.5f;
const char* const kBreathingMarks[] = {"PunchCue", "KickCue", "EnergyCue", "PunchCombo", "KickCombo", "EnergyCombo"};

const char* const kPulsingNotices[] = {"TimeUpCase", "CautionNotice", "EnemySpecialText"};

// The glow starts fainter than the text's own colour, so the words stay readable under it.
constexpr fc::Vec4 kGlow{1.0f, 0.9f, 0.45f, 1};
constexpr float kGlowStartingAlpha = 0.5f;
const char* const kGlowingLabels[] = {"MaxedTextP", "MaxedTextE"};

// The ladder beside "READY": four short bars stacked upward.
constexpr fc::Vec2 kLadderFoot{196, 548};
constexpr float kLadderRung = 8;
constexpr fc::Vec2 kRungSize{20, 5};
constexpr fc::Vec4 kRungColour{0.2f, 0.9f, 0.4f, 1};
constexpr float kLadderStep = 0.35f;   // seconds between two bars going off

class UiEffectsPart : public ScenePart {
public:
    void build(SceneBuild&) override {}

    void wire(SceneBuild& b) override {
        for (const char* name : kBreathingMarks) {
            auto& breathing = b.get(name).addComponent<BlinkingAlphaScript>();
            breathing.startingAlphaValue = kMarkFaintest;
            breathing.destinedAlphaValue = kMarkFullest;
            breathing.alphaRate = kMarkRate;
        }
        for (const char* name : kPulsingNotices) b.get(name).addComponent<GrowTextScript>();
        for (const char* name : kGlowingLabels) addGlow(b, b.get(name));
        addReadyLadder(b, b.get("partnerFULLImage"));

        auto* selectionLight = b.get("SelectionCam").getComponent<LightChangeForSelectionCam>();
        if (selectionLight) selectionLight->viewerCam = &ui::linkOrStandIn(b, "ViewerCam", nullptr);
    }

private:
    static void addGlow(SceneBuild& b, fc::GameObject& label) {
        const auto* text = label.getComponent<fc::TextBlock>();
        const fc::Vec2 size = text ? text->size : fc::Vec2(220, 36);
        const fc::Vec3 at = label.transform().position();
        fc::Image& glow = ui::image(b, label.name + ".Shadow", &label, {at.x, at.y}, size, kGlow, false, "round");
        auto& shadow = label.addComponent<ShadowText>();
        shadow.shadowChild = &glow.gameObject();
        shadow.startingAlphaValue = kGlowStartingAlpha;
    }

    static void addReadyLadder(SceneBuild& b, fc::GameObject& ready) {
        fc::GameObject& ladder = ui::panel(b, "PartnerReadyBars", &ready);
        fc::GameObject* rungs[4] = {};
        for (int i = 0; i < 4; ++i) {
            const fc::Vec2 at{kLadderFoot.x, kLadderFoot.y + static_cast<float>(3 - i) * kLadderRung};
            rungs[i] = &ui::image(b, "PartnerReadyBar" + std::to_string(i + 1), &ladder, at, kRungSize, kRungColour)
                            .gameObject();
        }
        auto& blink = ladder.addComponent<Blink4Image>();
        blink.top = rungs[0];
        blink.below = rungs[1];
        blink.below1 = rungs[2];
        blink.below2 = rungs[3];
        blink.blinkrateControl = kLadderStep;
    }
};

}   // namespace

std::unique_ptr<ScenePart> uiEffectsPart() { return std::make_unique<UiEffectsPart>(); }

}   // namespace content
