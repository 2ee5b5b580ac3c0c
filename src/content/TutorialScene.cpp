// The first battle's tutorial panel: its own canvas above the battle screen and the health bars
// but below the shield, mashing and partner screens, so those keep every tap while they are up.
// It sits in the bottom-left corner, clear of the attack buttons and of the fighters, and blocks
// nothing: the player may attack while reading it (the first attack closes it; until then the
// first turn's countdown stands still).
//
// Objects others may use:
//   "PlayingTutorial"      the tutorial (TutorialAndDestroy, its own canvas), hidden until the
//                          battle intro shows it
//   "TutorialText1", "TutorialText2", "TutorialText3"   the instruction texts
//   "SkipTutorialButton", "GoFightButton"               both close the tutorial
#include "app/TutorialAndDestroy.h"
#include "content/SceneParts.h"
#include "content/UiBuild.h"
#include "platform/Operations.h"

namespace content {
namespace {

constexpr int kTutorialSortOrder = 15;   // over the main canvas (10), under the shield screens (20)
constexpr fc::Vec4 kPanelBack{0.05f, 0.05f, 0.12f, 0.78f};
constexpr fc::Vec4 kSkip{0.35f, 0.35f, 0.42f, 1};
constexpr fc::Vec4 kFight{0.95f, 0.45f, 0.1f, 1};
constexpr fc::Vec4 kTextColour{1, 1, 1, 1};

// bottom left, left of the attack buttons (which start at x 815) and under the fighters, just
// above the advert banner along the bottom edge (80 pixels high, drawn over everything); the
// buttons stay clear of the middles of the card draw's buttons (y 160), which may open while the
// tutorial is still up
constexpr fc::Vec2 kPanelCentre{400, 130}, kPanelSize{700, 96};
constexpr fc::Vec2 kTextCentre{325, 130}, kTextSize{530, 90};
constexpr fc::Vec2 kSkipCentre{680, 128}, kSkipSize{110, 54};
constexpr fc::Vec2 kFightCentre{400, 124}, kFightSize{240, 60};
constexpr float kTextFont = 20;

struct TextRow {
    const char* name;
    const char* text;
    fc::Ref<fc::GameObject> TutorialAndDestroy::*field;
};

const TextRow kTexts[] = {
    {"TutorialText1",
     "Attack before the countdown runs out with the three buttons: red PUNCH, green KICK, yellow ENERGY.",
     &TutorialAndDestroy::text1},
    {"TutorialText2",
     "A cue above a button marks a good attack. See the combo mark? Press that button again to chain up to "
     "three hits!",
     &TutorialAndDestroy::text2},
    {"TutorialText3",
     "Enemy attack: tap the screen when the shields meet. Special move: tap as fast as you can to power it up!",
     &TutorialAndDestroy::text3},
};

class TutorialPart : public ScenePart {
public:
    void build(SceneBuild& b) override {
        using namespace ui;
        fc::GameObject& tutorial = canvas(b, "PlayingTutorial", kTutorialSortOrder, false);
        auto& tutor = tutorial.addComponent<TutorialAndDestroy>();

        image(b, "TutorialBack", &tutorial, kPanelCentre, kPanelSize, kPanelBack);
        for (const TextRow& row : kTexts) {
            fc::TextLabel& t = label(b, row.name, &tutorial, kTextCentre, kTextSize, row.text, kTextFont, false);
            t.color = kTextColour;
            t.align = fc::TextAlign::Left;
            tutor.*row.field = &t.gameObject();
        }

        fc::Button& skip = button(b, "SkipTutorialButton", &tutorial, kSkipCentre, kSkipSize, kSkip, false);
        label(b, "SkipTutorialText", &skip.gameObject(), kSkipCentre, kSkipSize, "SKIP", 26);
        fc::Button& fight = button(b, "GoFightButton", &tutorial, kFightCentre, kFightSize, kFight, false);
        label(b, "GoFightText", &fight.gameObject(), kFightCentre, kFightSize, "FIGHT!", 34);
        for (fc::Button* btn : {&skip, &fight})
            btn->onClick.push_back(fc::bindCall(tutor, &TutorialAndDestroy::EndTutorButton));
        tutor.skipTutorial = &skip.gameObject();
        tutor.goFight = &fight.gameObject();
    }
};

}   // namespace

std::unique_ptr<ScenePart> tutorialPart() { return std::make_unique<TutorialPart>(); }

}   // namespace content
