// The camera views: one camera object per view, exactly one of them active from the first cut on
// (at launch the selection view, with the main view beneath it once the combo camera has armed
// itself), the camera director that switches them, and the combo camera with its three views.
// The fighters stand facing each other across the stage: the main hero at x = -2, the enemy at
// x = +2, the partner behind the hero's left shoulder; the main view looks at them from -z.
//
// Objects others may use:
//   "CameraDirector"   CameraControl
//   "Cameras"          the folder of every view below
//   "CameraOne" (main), "CameraTwo" (partner defence), "RegAttackCam" (special alone's attack),
//   "SpCamPlayer" (player special; CameraSpecialScript, animated), "SpCamEnemy" (enemy special and
//   taunt), "SpPartnerCam" (partner special), "PartnerStillCam" (partner entry; CameraStill),
//   "EnemyTrackCam", "PlayerAsTargetCam", "EnemyAsTargetCam", "SelectionCam", "IntroCam" (IntroCam,
//   animated, keyed end "IntroEND"), "SpeedLineCam" (CamChooser) with "ComboView1".."ComboView3".
//   Each view's lens (the object carrying fc::Camera) is "<view>.Lens".
//   "MainLight"        the scene's main directional light; each view turns it to its own direction
//                      ("<view>.LightAim", the orientation the light takes) and brightness when the
//                      view is switched on (LightChange; the selection view LightChangeForSelectionCam,
//                      the intro LightChangeOverloader)
#include <string>
#include <vector>

#include "content/SceneParts.h"
#include "platform/Animator.h"
#include "platform/Math.h"
#include "platform/Render.h"
#include "staging/CamChooser.h"
#include "staging/CamShaker.h"
#include "staging/CameraControl.h"
#include "staging/CameraSpecialScript.h"
#include "staging/CameraStill.h"
#include "staging/IntroCam.h"
#include "staging/PartnerShakeCam.h"
#include "staging/TestShake.h"
#include "ui/LightChange.h"
#include "ui/LightChangeForSelectionCam.h"
#include "ui/LightChangeOverloader.h"

namespace content {
namespace {

// Where the fighters stand (their containers' default marks agree with these).
const fc::Vec3 kHero{-2, 1.1f, 0};
const fc::Vec3 kEnemy{2, 1.1f, 0};
const fc::Vec3 kMiddle{0, 1.0f, 0};
const fc::Vec3 kSelectionStage{0, 1.0f, 30};   // where the selection dummies stand
// The main view looks a little below the fighters' middle, so that their feet stand clear above
// the attack buttons along the bottom right.
const fc::Vec3 kMainViewFrom{0, 1.7f, -6.8f};
const fc::Vec3 kMainViewAt{0, 0.65f, 0};
// The close-ups of one fighter stand far enough back and look high enough that the grandest fused
// forms, wings and crests and raised arms included, keep their heads in the picture.
const fc::Vec3 kSpecialViewFrom{-0.8f, 1.7f, -3.3f};
const fc::Vec3 kSpecialViewAt{-2.0f, 1.35f, 0};
// The hero's special attack is seen from the side, a little nearer the hero: the hero on the left,
// the enemy on the right, so its beam or shot is in the picture from the hands to where it lands.
const fc::Vec3 kAttackViewFrom{-1.2f, 1.5f, -5.0f};
const fc::Vec3 kAttackViewAt{0.2f, 1.3f, 0};
// The enemy's own view holds it in the right third, clear of the notices and the damage box in
// the middle of the screen, facing across the picture to where the hero stands.
const fc::Vec3 kEnemyViewFrom{0.2f, 1.7f, -3.9f};
const fc::Vec3 kEnemyViewAt{1.1f, 1.35f, 0.3f};
// The enemy falls backwards, away from the hero: its fall is seen from in front, the enemy left
// of the middle with room to fall to the right, its head clear of the notices and the damage box
// in the middle, the hero out of the picture on the left.
const fc::Vec3 kEnemyFallFrom{2.3f, 2.5f, -4.6f};
const fc::Vec3 kEnemyFall{3.0f, 0.8f, 0};

// The partner's special is seen from the side, as the hero's is: the partner on the left, the
// enemy on the right, so its shots are in the picture from the partner to where they land.
const fc::Vec3 kPartnerSpecialFrom{-2.6f, 1.6f, -5.2f};
const fc::Vec3 kPartnerSpecialAt{-0.2f, 1.25f, 0.7f};

enum class Shake { None, Hero, Partner, Boom };

struct View {
    const char* name;
    fc::Vec3 position;
    fc::Vec3 lookAt;
    float fieldOfView;   // degrees
    int depth;           // the main view lies beneath the others, so a late restore of it never hides them
    Shake shake;
    CameraControl::View CameraControl::*field;
};

const std::vector<View>& viewTable() {
    static const std::vector<View> rows{
        {"CameraOne", kMainViewFrom, kMainViewAt, 45, 0, Shake::Hero, &CameraControl::cameraOne},
        {"CameraTwo", {-5.4f, 2.0f, -2.6f}, {-2.9f, 1.1f, 0.9f}, 48, 1, Shake::Partner, &CameraControl::cameraTwo},
        {"RegAttackCam", kAttackViewFrom, kAttackViewAt, 50, 1, Shake::Boom, &CameraControl::regAttackCam},
        {"SpCamPlayer", kSpecialViewFrom, kSpecialViewAt, 42, 1, Shake::None, &CameraControl::spCamPlayer},
        {"SpCamEnemy", kEnemyViewFrom, kEnemyViewAt, 42, 1, Shake::Boom, &CameraControl::spCamEnemy},
        {"SpPartnerCam", kPartnerSpecialFrom, kPartnerSpecialAt, 48, 1, Shake::Boom, &CameraControl::spPartner},
        {"PartnerStillCam",
         {-5.2f, 2.1f, -4.0f},
         {0.2f, 1.0f, 0.4f},
         50,
         1,
         Shake::Partner,
         &CameraControl::partnerStill},
        {"EnemyTrackCam", {0.2f, 2.2f, -4.6f}, kEnemy, 46, 1, Shake::Boom, &CameraControl::enemyTrack},
        {"PlayerAsTargetCam", {0.8f, 2.6f, -3.8f}, kHero, 45, 1, Shake::Hero, &CameraControl::playerAsTarget},
        {"EnemyAsTargetCam", kEnemyFallFrom, kEnemyFall, 45, 1, Shake::Hero, &CameraControl::enemyAsTarget},
        {"SelectionCam", {-5.6f, 1.7f, 30.0f}, kSelectionStage, 45, 1, Shake::None, &CameraControl::SelectionCam},
        {"IntroCam", {0, 3.0f, -9.0f}, kMiddle, 50, 1, Shake::None, &CameraControl::IntroCam},
    };
    return rows;
}

struct ComboView {
    const char* name;
    fc::Vec3 position;
    fc::Vec3 lookAt;
};

// The combo camera's three views of the hero's hits: low from the front (the enemy just out of
// the picture on the right), over the hero's shoulder at the enemy, high and wide. None of them
// has a fighter in the bottom right, where the attack buttons stay up while the combo runs.
const ComboView kComboViews[] = {
    {"ComboView1", {0.0f, 0.6f, -3.2f}, {-1.6f, 1.3f, 0.2f}},
    {"ComboView2", {-4.1f, 1.95f, -2.35f}, {1.0f, 1.0f, 0.4f}},
    {"ComboView3", {-0.5f, 4.2f, -4.0f}, {0, 0.6f, 0}},
};

fc::Quat facing(const fc::Vec3& from, const fc::Vec3& to) { return fc::lookRotation(to - from); }

// The main light of each view: it shines from `from` (relative to the view's placement) onto what
// the view looks at, with the view's brightness. It fills in the fighters' faces over the stage's
// own light: the battle views light from over the camera's shoulder, the enemy's special dims to
// a low, hard side light, the hero's special brightens from above, the selection stage is lit
// from the front-left.
enum class LightMember { Plain, Selection, Overloader };

struct ViewLight {
    const char* view;
    fc::Vec3 from;
    float intensity;
    LightMember member;
};

const ViewLight kViewLights[] = {
    {"CameraOne", {-2.0f, 4.0f, -1.0f}, 0.45f, LightMember::Plain},
    {"CameraTwo", {-2.0f, 4.0f, -1.0f}, 0.45f, LightMember::Plain},
    {"RegAttackCam", {-1.5f, 3.5f, -1.0f}, 0.5f, LightMember::Plain},
    {"SpCamPlayer", {0.0f, 5.0f, -1.0f}, 0.6f, LightMember::Plain},
    {"SpCamEnemy", {3.5f, 1.0f, 0.5f}, 0.3f, LightMember::Plain},
    {"SpPartnerCam", {-1.5f, 4.0f, -1.0f}, 0.5f, LightMember::Plain},
    {"PartnerStillCam", {-1.0f, 4.0f, -1.0f}, 0.45f, LightMember::Plain},
    {"EnemyTrackCam", {-2.0f, 3.5f, -1.0f}, 0.45f, LightMember::Plain},
    {"PlayerAsTargetCam", {1.5f, 3.5f, -1.0f}, 0.45f, LightMember::Plain},
    {"EnemyAsTargetCam", {-1.5f, 3.5f, -1.0f}, 0.45f, LightMember::Plain},
    {"SelectionCam", {-3.0f, 4.0f, 0.0f}, 0.55f, LightMember::Selection},
    {"IntroCam", {-2.0f, 5.0f, 0.0f}, 0.4f, LightMember::Overloader},
};

template <typename LightChangeKind>
void addLightChange(fc::GameObject& root, fc::GameObject& aim, fc::GameObject& light, float intensity) {
    auto& change = root.addComponent<LightChangeKind>();
    change.B = &aim;
    change.DirectionalLight = &light;
    change.IntensityChange = intensity;
}

// Each view's light orientation, and the light change that turns the main light to it.
void addViewLights(fc::World& w, fc::GameObject& light) {
    for (const View& v : viewTable()) {
        for (const ViewLight& vl : kViewLights) {
            if (std::string(vl.view) != v.name) continue;
            fc::GameObject& root = *w.find(v.name);
            fc::GameObject& aim = w.createObject(std::string(v.name) + ".LightAim", &root);
            aim.transform().setRotation(facing(v.position + vl.from, v.lookAt));
            switch (vl.member) {
            case LightMember::Plain: addLightChange<LightChange>(root, aim, light, vl.intensity); break;
            case LightMember::Selection:
                addLightChange<LightChangeForSelectionCam>(root, aim, light, vl.intensity);
                break;
            case LightMember::Overloader: addLightChange<LightChangeOverloader>(root, aim, light, vl.intensity); break;
            }
        }
    }
}

// A view: the root (switched on and off) at the placement, its lens as a child at the root's origin.
fc::GameObject& makeView(fc::World& w, fc::GameObject& folder, const char* name, const fc::Vec3& position,
                         const fc::Vec3& lookAt, float fieldOfView, int depth) {
    fc::GameObject& root = w.createObject(name, &folder);
    root.transform().localPosition = position;
    root.transform().localRotation = facing(position, lookAt);
    fc::GameObject& lens = w.createObject(std::string(name) + ".Lens", &root);
    auto& camera = lens.addComponent<fc::Camera>();
    camera.fieldOfView = fieldOfView;
    camera.depth = depth;
    lens.addComponent<fc::CameraRenderSettings>();
    return root;
}

fc::Keyframe key(float time, const fc::Vec3& position, const fc::Vec3& eulerDegrees) {
    fc::Keyframe k;
    k.time = time;
    k.position = position;
    k.rotation = eulerDegrees;
    return k;
}

// A lens key, in the view root's own space: the lens sits `offset` from the root and looks at `at`.
fc::Keyframe lensKey(float time, const fc::GameObject& root, const fc::Vec3& worldFrom, const fc::Vec3& worldAt) {
    const fc::Quat inv = glm::inverse(root.transform().localRotation);
    const fc::Vec3 local = inv * (worldFrom - root.transform().localPosition);
    const fc::Quat localRot = inv * facing(worldFrom, worldAt);
    return key(time, local, fc::toEulerDegrees(localRot));
}

// A clip of `length` seconds that moves the view's lens `lens` through `keys`.
fc::Clip lensClip(float length, const char* lens, decltype(fc::Track::keys) keys) {
    fc::Clip clip;
    clip.length = length;
    fc::Track t;
    t.child = lens;
    t.setsPosition = true;
    t.keys = std::move(keys);
    clip.tracks.push_back(t);
    return clip;
}

// The intro: a slow sweep from the enemy's side over the stage to behind the heroes, ending on the
// main view's framing; its keyed end lines the fighters up for the battle.
std::shared_ptr<fc::AnimatorController> introController(const fc::GameObject& root) {
    auto c = std::make_shared<fc::AnimatorController>();
    c->name = "IntroCamera";
    fc::Clip clip = lensClip(4.5f, "IntroCam.Lens",
                             {
                                 lensKey(0.0f, root, {5.5f, 1.4f, -2.5f}, {2.0f, 1.3f, 0}),
                                 lensKey(1.5f, root, {3.0f, 2.2f, -4.5f}, kMiddle),
                                 lensKey(3.0f, root, {-4.5f, 2.0f, -3.5f}, {-1.0f, 1.1f, 0}),
                                 lensKey(4.5f, root, kMainViewFrom, kMainViewAt),
                             });
    clip.moments.push_back({4.5f, "IntroEND"});
    c->states.emplace_back("Intro", clip);
    c->defaultState = "Intro";
    return c;
}

// The player's special view: it closes in on the hero; the instruction shows as it settles and
// the hero starts building power.
std::shared_ptr<fc::AnimatorController> specialViewController(const fc::GameObject& root) {
    auto c = std::make_shared<fc::AnimatorController>();
    c->name = "PlayerSpecialCamera";
    fc::Clip clip = lensClip(2.0f, "SpCamPlayer.Lens",
                             {
                                 lensKey(0.0f, root, {-0.3f, 2.1f, -4.3f}, kSpecialViewAt),
                                 lensKey(1.2f, root, kSpecialViewFrom, kSpecialViewAt),
                                 lensKey(2.0f, root, {-0.9f, 1.6f, -3.1f}, kSpecialViewAt),
                             });
    clip.moments.insert(clip.moments.end(), {{0.6f, "turnOnInstruction"}, {1.2f, "doPowerBuild"}});
    c->states.emplace_back("SpecialView", clip);
    c->defaultState = "SpecialView";
    return c;
}

void addShaker(fc::GameObject& lens, Shake shake) {
    switch (shake) {
    case Shake::Hero: lens.addComponent<CamShaker>(); break;
    case Shake::Partner: lens.addComponent<PartnerShakeCam>(); break;
    case Shake::Boom: lens.addComponent<TestShake>(); break;
    case Shake::None: break;
    }
}

class CameraPart : public ScenePart {
public:
    void build(SceneBuild& b) override {
        fc::World& w = b.world;
        auto& director = w.createObject("CameraDirector").addComponent<CameraControl>();
        // every view under one folder, which the post-processing switch walks
        fc::GameObject& folder = w.createObject("Cameras");
        for (const View& v : viewTable()) {
            fc::GameObject& root = makeView(w, folder, v.name, v.position, v.lookAt, v.fieldOfView, v.depth);
            addShaker(*root.findChild(std::string(v.name) + ".Lens"), v.shake);
            director.*v.field = &root;
            // the selection screens are up at launch
            root.setActive(std::string(v.name) == "SelectionCam");
        }

        // the main light starts as the main view has it; the views turn it from then on
        fc::GameObject& mainLight = w.createObject("MainLight");
        auto& sun = mainLight.addComponent<fc::Light>();
        sun.directional = true;
        sun.color = fc::Vec3(1.0f, 0.96f, 0.9f);
        sun.intensity = kViewLights[0].intensity;
        mainLight.transform().localRotation =
            facing(viewTable()[0].position + kViewLights[0].from, viewTable()[0].lookAt);
        addViewLights(w, mainLight);

        fc::GameObject& intro = *w.find("IntroCam");
        intro.addComponent<IntroCam>();
        intro.addComponent<fc::Animator>().controller = introController(intro);

        fc::GameObject& special = *w.find("SpCamPlayer");
        special.addComponent<CameraSpecialScript>();
        special.addComponent<fc::Animator>().controller = specialViewController(special);

        w.find("PartnerStillCam")->addComponent<CameraStill>();

        // the combo camera: shown in place of the main view while the hero hits
        fc::GameObject& speedLine = w.createObject("SpeedLineCam", &folder);
        speedLine.transform().localPosition = kHero;
        auto& chooser = speedLine.addComponent<CamChooser>();
        fc::GameObject* views[3] = {};
        for (int i = 0; i < 3; ++i) {
            const ComboView& cv = kComboViews[i];
            fc::GameObject& view = w.createObject(cv.name, &speedLine);
            view.transform().localPosition = cv.position - kHero;
            view.transform().localRotation = facing(cv.position, cv.lookAt);
            auto& camera = view.addComponent<fc::Camera>();
            camera.fieldOfView = 52;
            camera.depth = 2;
            view.addComponent<fc::CameraRenderSettings>();
            view.addComponent<CamShaker>();
            view.setActive(i == 0);
            views[i] = &view;
        }
        chooser.view1 = views[0];
        chooser.view2 = views[1];
        chooser.view3 = views[2];
        chooser.mainCam = w.find("CameraOne");
        chooser.PlayerSpecialCam = w.find("SpCamPlayer");
        chooser.enemyTrackingCam = w.find("EnemyTrackCam");
        // Shown at launch, so that its first frame arms it: it hides itself at once (handing the
        // main view back beneath the selection view, which draws on top by depth) and from then on
        // stays timeActive seconds each time the director swaps it in.
        speedLine.setActive(true);
        director.speedLineCam = &speedLine;
    }
};

}   // namespace

std::unique_ptr<ScenePart> cameraPart() { return std::make_unique<CameraPart>(); }

}   // namespace content
