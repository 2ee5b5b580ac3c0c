// Character templates, one per pick (0..34), registered once per program.
//
// Each template is its character's model (content/CharacterModels.h: the rig, its family's
// silhouette and colours) built into objects, with the battle's components on the root:
//
//   <template>            PlayerStat, PlayerScript, Animator, the special-move component
//     Model               turned so the rig's front (+z) is the template's -x: the enemy
//                         spawner keeps its rotation and the hero's spawner turns half round,
//                         so the two face each other across the stage
//       Hips              bone tracker; the clips move and turn it
//         Body            torso (the mesh object the battle shows and hides)
//     CardPicture, IconPicture, MainPicture   the pictures that publish themselves by role
#include <array>
#include <string>

#include "battle/PlayerScript.h"
#include "battle/PlayerStat.h"
#include "collection/CardPushScript.h"
#include "collection/IconPushScript.h"
#include "content/BattleLayout.h"
#include "content/CharacterModels.h"
#include "content/CharacterPictures.h"
#include "content/CharacterStats.h"
#include "content/FighterAnimation.h"
#include "content/FighterController.h"
#include "content/HandSpawners.h"
#include "content/SceneParts.h"
#include "platform/Animator.h"
#include "platform/Render.h"
#include "platform/Templates.h"
#include "platform/Ui.h"
#include "platform/World.h"
#include "selection/MainPushScript.h"
#include "selection/Roster.h"
#include "staging/BoneTrackerScript.h"

namespace content {

namespace {

// Objects and meshes from the model's parts; one material per model material, shared by its meshes.
fc::GameObject& buildModelObjects(fc::World& w, fc::GameObject& root, const CharacterModel& model) {
    std::vector<fc::MaterialRef> materials;
    for (const ModelMaterial& m : model.materials) {
        auto mat = fc::makeMaterial(m.name, m.colour);
        mat->emission = fc::Vec4(fc::Vec3(m.colour) * m.glow, 1);
        materials.push_back(std::move(mat));
    }
    std::vector<fc::GameObject*> objects;
    objects.reserve(model.parts.size());
    for (const ModelPart& part : model.parts) {
        fc::GameObject& o =
            w.createObject(part.name, part.parent < 0 ? &root : objects[static_cast<std::size_t>(part.parent)]);
        o.transform().localPosition = part.position;
        o.transform().localRotation = part.rotation;
        o.transform().localScale = part.scale;
        if (part.shape) {
            auto& r = o.addComponent<fc::MeshRenderer>();
            r.shape = *part.shape;
            r.material = materials[static_cast<std::size_t>(part.material)];
        }
        objects.push_back(&o);
    }
    return *objects[static_cast<std::size_t>(model.find(kBodyPart))];
}

// The character's card, icon and large portrait pictures; they publish themselves by the role
// the character plays, for the screens that show them (the large one for the partner's and the
// second enemy's screens).
void addPictures(fc::World& w, fc::GameObject& root, int pick) {
    fc::GameObject& card = w.createObject("CardPicture", &root);
    card.addComponent<fc::Image>().picture = cardPicture(pick);
    card.addComponent<CardPushScript>();
    fc::GameObject& icon = w.createObject("IconPicture", &root);
    icon.addComponent<fc::Image>().picture = iconPicture(pick);
    icon.addComponent<IconPushScript>();
    fc::GameObject& portrait = w.createObject("MainPicture", &root);
    portrait.addComponent<fc::Image>().picture = portraitPicture(pick);
    portrait.addComponent<MainPushScript>();
}

fc::GameObject& buildCharacter(fc::World& w, fc::GameObject* parent, int pick) {
    const CharacterStatRow& s = characterStats(pick);
    const CharacterModel& model = characterModel(pick);
    fc::GameObject& root = w.createObject(s.templateName, parent);
    root.transform().localScale = fc::Vec3(model.scale);

    // The torso carries the renderer the battle hides; everything else hangs from it.
    fc::GameObject& body = buildModelObjects(w, root, model);
    fc::GameObject& hips = *body.parent();
    auto& tracker = hips.addComponent<BoneTrackerScript>();
    tracker.thePos = kPartnerLookPoint;
    tracker.posTransform = &hips;
    auto& torso = *body.getComponent<fc::MeshRenderer>();

    auto& stat = root.addComponent<PlayerStat>();
    stat.Health = s.Health;
    stat.punch = s.punch;
    stat.kick = s.kick;
    stat.energy = s.energy;
    stat.Special = s.Special;
    stat.Speed = s.Speed;
    stat.Type = s.Type;
    stat.LevelofChar = s.LevelofChar;
    stat.Name = s.displayName;
    stat.canMeetWizard = s.canMeetWizard;

    auto& fighter = root.addComponent<PlayerScript>();
    fighter.meshObject = &body;
    fighter.Rend = &torso;

    auto& animator = root.addComponent<fc::Animator>();
    animator.controller = fighterController(pick, w.log());

    addSpecialComponent(root, pick);
    addHandSpawners(root, pick);
    addPictures(w, root, pick);
    return root;
}

}   // namespace

void registerCharacterTemplates() {
    for (int pick = 0; pick < kCharacterCount; ++pick)
        fc::Templates::add(characterStats(pick).templateName,
                           [pick](fc::World& w, fc::GameObject* parent) -> fc::GameObject& {
                               return buildCharacter(w, parent, pick);
                           });
}

}   // namespace content
