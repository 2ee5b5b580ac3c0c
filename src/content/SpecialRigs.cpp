// The special-move component of each character and the scene objects its show needs: beams and
// containers under the model (whose +z is the fighter's front), aura anchors, and the spawners on
// the fists, feet and anchors that turn the special's requests into effects. Which member a
// character carries is decided in SpecialMoments.cpp.
//
// Index: rig helpers · one rig per member · the entry points.
#include <string>

#include "battle/PlayerScript.h"
#include "content/FighterAnimation.h"
#include "content/FighterController.h"
#include "content/HandSpawners.h"
#include "content/SpecialMoments.h"
#include "content/SpecialShows.h"
#include "effects/GoreRightArm.h"
#include "effects/GundalfLeftArm.h"
#include "effects/GundalfRightArm.h"
#include "effects/IronChestSpawner.h"
#include "effects/L_FJArm.h"
#include "effects/L_PrimeArm.h"
#include "effects/R_FJArm.h"
#include "effects/R_PrimeArm.h"
#include "platform/Log.h"
#include "platform/Render.h"
#include "platform/Templates.h"
#include "platform/World.h"
#include "specials/AssistSpecialScript.h"
#include "specials/BeamSpawner.h"
#include "specials/BliantAddesSpecial.h"
#include "specials/CGSpecialScript.h"
#include "specials/FJSpecial.h"
#include "specials/GingaCracks.h"
#include "specials/GingaFlame.h"
#include "specials/GingaSpecial.h"
#include "specials/GoreSpecialScript.h"
#include "specials/GroundCrackSpawner.h"
#include "specials/GunDartSpecialScript.h"
#include "specials/GunProjectileSpawner.h"
#include "specials/HMCrackSpawner.h"
#include "specials/HeadMark.h"
#include "specials/HellSpecialScript.h"
#include "specials/ImpactSpawner.h"
#include "specials/InsectBotSpecial.h"
#include "specials/InsectDragonSpawner.h"
#include "specials/InsectWeaponSpawner.h"
#include "specials/IronSpecial.h"
#include "specials/N3Special.h"
#include "specials/OrbBeamImpact.h"
#include "specials/OrbFlame.h"
#include "specials/OrbFootSpawner.h"
#include "specials/OrbSpecial.h"
#include "specials/OtherLeftArmSpawner.h"
#include "specials/OtherRightArmProject.h"
#include "specials/ParkerLeftPro.h"
#include "specials/ParkerSecondLeftpro.h"
#include "specials/ParkerSpecialScript.h"
#include "specials/ParkerThirdLeftPro.h"
#include "specials/PerkerRightArmPro.h"
#include "specials/PrimeSpecial.h"
#include "specials/ShowWhileFlag.h"
#include "specials/SpecialScript.h"
#include "specials/ThanksSpecialScript.h"
#include "specials/XJSpecial.h"
#include "specials/ZeddSpecial.h"

namespace content {

namespace {

using fc::Vec3;
using fc::Vec4;

// ---- rig helpers

// Model-space points (the model is scaled with the template): chest, feet, over the head.
constexpr Vec3 kChest{0, kHipsHeight + 0.9f, 0.7f};
// The hips and feet lie on the model's centre line. Raising kHipsHeight lifts kHips and kChest
// together, while the feet and ground points stay 0.05 above the model's origin.
constexpr Vec3 kHips{0, kHipsHeight, 0};
constexpr Vec3 kFeet{0, 0.05f, 0};
// Two units in front of the model, because the model faces +z; kBehind is the same distance the
// other way.
constexpr Vec3 kGroundAhead{0, 0.05f, 2.0f};
constexpr Vec3 kBehind{0, 0, -2.0f};

// Finds a template by its registered name, so the effect templates must be registered before a rig
// is built. A miss is logged with the name and the empty reference is still returned, which leaves
// that spawner's field empty. The character serves only to reach the world's log.
fc::TemplateRef effect(const fc::GameObject& character, const char* name) {
    fc::TemplateRef t = fc::Templates::find(name);
    if (!t) character.world().log().contentFault(std::string("the effect template \"") + name + "\" is not registered");
    return t;
}

// Falls back to the character itself when the named part is missing, so callers can chain on the
// result without a check. The rig is then still built, but what belonged on that part hangs on the
// character's root: without a "FistR", for example, the right arm's spawner lands there.
fc::GameObject& part(fc::GameObject& character, const char* name) {
    if (fc::GameObject* p = character.findDescendant(name)) return *p;
    character.world().log().contentFault("character \"" + character.name + "\" has no part \"" + name + "\"");
    return character;
}

// Creates a child of `parent` at a point in the parent's own space, so an anchor on a fist or foot
// moves with that limb and one on the model moves with the whole figure. The object belongs to the
// world; the rigs keep only plain pointers to it.
fc::GameObject& anchor(fc::GameObject& parent, const char* name, Vec3 at, bool active = true) {
    auto& o = parent.world().createObject(name, &parent);
    o.transform().localPosition = at;
    if (!active) o.setActive(false);
    return o;
}

// A beam along the model's front from the chest, in its member's form, switched off until its
// special switches it on.
fc::GameObject& beam(fc::GameObject& model, const char* name, Vec4 colour, BeamForm form) {
    // The root starts off and sits at the chest, so the form's pieces are laid out from the chest
    // and not from the model's feet. The special needs to switch only this one object, since the
    // pieces are its children.
    auto& root = anchor(model, name, kChest, false);
    addBeamForm(root, form, colour);
    // The sparks sit on the root itself, beside the form's pieces, so they come and go with the
    // same switch and take the beam's colour, alpha included.
    auto& sparks = root.addComponent<fc::ParticleEffect>();
    sparks.color = colour;
    sparks.rate = 60;
    sparks.lifetime = 0.3f;
    sparks.size = 0.3f;
    sparks.spread = 1.2f;
    return root;
}

// A container that shows a fresh effect each time it is switched on.
fc::GameObject& spawningContainer(fc::GameObject& parent, const char* name, Vec3 at, const char* effectName) {
    // The container is built switched off, so setting up the rig leaves it waiting. The special
    // holds the container, while the template stays with the spawner component.
    auto& o = anchor(parent, name, at, false);
    o.addComponent<BeamSpawner>().whatToSpawn = effect(parent, effectName);
    return o;
}

// A build-up effect on the body: a spray, off until the special switches it on.
fc::GameObject& buildUp(fc::GameObject& model, const char* name, Vec4 colour, Vec3 at) {
    // Unlike spawningContainer, this holds one lasting spray of its own, so the special switches
    // an existing effect and no template is looked up.
    auto& o = anchor(model, name, at, false);
    auto& p = o.addComponent<fc::ParticleEffect>();
    p.color = colour;
    p.rate = 90;
    p.lifetime = 0.6f;
    p.size = 0.3f;
    p.spread = 2.5f;
    return o;
}

// The character must already carry its PlayerScript when the rig is built, because the result is
// dereferenced straight away. Rigs that link the special to its fighter depend on that order.
PlayerScript& fighterOf(fc::GameObject& character) { return *character.getComponent<PlayerScript>(); }

// ---- one rig per member

void plainRig(fc::GameObject& c, fc::GameObject& model, int pick) {
    // The special takes its aura as a template but its beam as an object already standing in the
    // scene, a split that several of the rigs below share.
    auto& s = c.addComponent<SpecialScript>();
    s.Aura = effect(c, "SpecialAura");
    s.SpeciumBeam = &beam(model, "SpeciumBeam", {0.55f, 0.85f, 1.0f, 0.85f}, BeamForm::Rings);
    // The assist is a second component beside the special, with an aura of its own, so a character
    // without it keeps the same special unchanged.
    if (carriesAssist(pick)) c.addComponent<AssistSpecialScript>().Aura = effect(c, "HealAura");
}

void goreRig(fc::GameObject& c, fc::GameObject& model) {
    auto& s = c.addComponent<GoreSpecialScript>();
    s.Aura = effect(c, "FireAura");
    s.SpeciumBeam = &beam(model, "SpeciumBeam", {1.0f, 0.6f, 0.2f, 0.85f}, BeamForm::Rain);
    s.GorePlayerScript = &fighterOf(c);
    // Hung on the body part and not on the model, so the gun follows the body as it moves. The
    // offset is set in the body part's space: 0.3 up and 0.6 towards -z.
    auto& back = anchor(part(c, kBodyPart), "GunOnBack", {0, 0.3f, -0.6f});
    back.transform().localRotation = fc::eulerDegrees(20, 0, 0);
    back.transform().localScale = Vec3(0.45f, 1.1f, 0.45f);
    auto& mesh = back.addComponent<fc::MeshRenderer>();
    mesh.shape = fc::Primitive::Cylinder;
    mesh.material = fc::makeMaterial("GunOnBack", {0.3f, 0.35f, 0.3f, 1});
    // The special gets the scene object itself and not a template, so it acts on the one gun
    // already on the back. The bazooka held in the hand is a separate effect, given to the right
    // arm below.
    s.gunOnBack = &back;
    // the right hand brings the bazooka out in the special, and throws the energy ball otherwise
    auto& right = part(c, "FistR").addComponent<GoreRightArm>();
    // throwsPlainBall answers false for this character's right fist, so this arm has to carry the
    // ball's template as well as the bazooka's. Change the two together, or the fist ends up with
    // two ball throwers or none.
    right.whatToSpawn = effect(c, "EnergyBall");
    right.bazooka = effect(c, "GoreBazooka");
}

void hellRig(fc::GameObject& c, fc::GameObject& model) {
    auto& s = c.addComponent<HellSpecialScript>();
    s.Aura = effect(c, "FireAura");
    s.SpeciumBeam = &beam(model, "SpeciumBeam", {1.0f, 0.25f, 0.05f, 0.85f}, BeamForm::Crack);
    // Both fists get the same two blast templates, but through different component types.
    // throwsPlainBall stays true for this member, so these arms come on top of the plain ball and
    // do not replace it.
    auto& left = part(c, "FistL").addComponent<OtherLeftArmSpawner>();
    left.whatToSpawn = effect(c, "HellBlast");
    left.whatToSpawn2 = effect(c, "HellBlast2");
    auto& right = part(c, "FistR").addComponent<OtherRightArmProject>();
    right.whatToSpawn = effect(c, "HellBlast");
    right.whatToSpawn2 = effect(c, "HellBlast2");
    // The two crack points mirror each other at x = -2 and x = +2, one unit ahead and just above
    // the ground. Only the left one sets isLeft; the right one relies on the component's default.
    auto& crackL = anchor(model, "CrackLeft", {-2.0f, 0.05f, 1.0f}).addComponent<GroundCrackSpawner>();
    crackL.isLeft = true;
    crackL.whatToSpawn2 = effect(c, "GroundCrack");
    anchor(model, "CrackRight", {2.0f, 0.05f, 1.0f}).addComponent<GroundCrackSpawner>().whatToSpawn2 =
        effect(c, "GroundCrack");
}

// Takes no model, because this special has no beam and its spawners hang on the fists and the
// head.
void parkerRig(fc::GameObject& c) {
    auto& s = c.addComponent<ParkerSpecialScript>();
    s.Aura = effect(c, "DarkAura");
    // Three separate spawner components share one anchor on the left fist, all with the same plane
    // template. As each is its own type, the rig can attach them side by side and fill each one's
    // template separately.
    auto& hand = anchor(part(c, "FistL"), "PlaneHand", {0, 0, 0});
    hand.addComponent<ParkerLeftPro>().whatToSpawn = effect(c, "ParkerPlane");
    hand.addComponent<ParkerSecondLeftpro>().whatToSpawn = effect(c, "ParkerPlane");
    hand.addComponent<ParkerThirdLeftPro>().whatToSpawn = effect(c, "ParkerPlane");
    anchor(part(c, "FistR"), "BlowHand", {0, 0, 0}).addComponent<PerkerRightArmPro>().whatToSpawn =
        effect(c, "ParkerBlow");
    // The mark needs the special's address, so the special is added first. The anchor sits 0.6
    // above the head part's origin and follows the head.
    auto& mark = anchor(part(c, kHeadPart), "MarkPoint", {0, 0.6f, 0}).addComponent<HeadMark>();
    mark.whatToSpawn = effect(c, "QuestionMark");
    mark.SpecialScript = &s;
}

void thanksRig(fc::GameObject& c, fc::GameObject& model, int pick) {
    auto& s = c.addComponent<ThanksSpecialScript>();
    s.Aura = effect(c, "IceAura");
    s.Beam = &beam(model, "ThanksBeam", {0.6f, 1.0f, 0.9f, 0.8f}, BeamForm::Trident);
    // Aura2 is an object that already stands in the scene at the hips, while Aura above is a
    // template. The two fields are not interchangeable.
    s.Aura2 = &buildUp(model, "ThanksAura2", {0.7f, 1.0f, 0.95f, 1}, kHips);
    // The three containers form a triangle round the chest point: one 1.4 above it, the others 0.6
    // above it and 1.4 to either side. Each can be switched on by itself, so the orbs need not
    // appear together.
    s.specProj1 = &spawningContainer(model, "SpecProj1", kChest + Vec3(0, 1.4f, 0), "ThanksOrb");
    s.specProj2 = &spawningContainer(model, "SpecProj2", kChest + Vec3(-1.4f, 0.6f, 0), "ThanksOrb");
    s.specProj3 = &spawningContainer(model, "SpecProj3", kChest + Vec3(1.4f, 0.6f, 0), "ThanksOrb");
    // The extra auras come as a further component with its own container at the feet. That
    // container is left switched on, unlike the beam and orb containers.
    if (carriesExtraAuras(pick)) {
        auto& extra = c.addComponent<BliantAddesSpecial>();
        extra.secondAuraContainer = &anchor(model, "SecondAuraContainer", kFeet);
        extra.secondAura = effect(c, "FireAura");
        extra.thirdAura = effect(c, "DarkAura");
    }
}

void n3Rig(fc::GameObject& c, fc::GameObject& model) {
    auto& s = c.addComponent<N3Special>();
    // The beam here is a spawning container and not a built form, so its look comes from the
    // "N3Beam" template and not from the forms in SpecialShows.cpp.
    s.Beam = &spawningContainer(model, "N3BeamPlace", kChest, "N3Beam");
    // One container at the feet goes with two aura templates, so both auras can share a place
    // without a second anchor.
    s.AuraContainer = &anchor(model, "AuraContainer", kFeet);
    s.Aura = effect(c, "IceAura");
    s.secondAura = effect(c, "SpecialAura");
}

void gingaRig(fc::GameObject& c, fc::GameObject& model) {
    auto& s = c.addComponent<GingaSpecial>();
    s.Beam = &beam(model, "GingaBeam", {1.0f, 0.5f, 0.1f, 0.85f}, BeamForm::Cone);
    s.AuraContainer = &anchor(model, "AuraContainer", kFeet);
    s.Aura = effect(c, "FireAura");
    s.secondAura = effect(c, "DarkAura");
    // Each foot gets its own anchor and flame spawner with no offset, so the fire starts at the
    // foot wherever the clip has moved it.
    anchor(part(c, "FootL"), "FlameFootL", {0, 0, 0}).addComponent<GingaFlame>().whatToSpawn =
        effect(c, "GingaFlameFire");
    anchor(part(c, "FootR"), "FlameFootR", {0, 0, 0}).addComponent<GingaFlame>().whatToSpawn =
        effect(c, "GingaFlameFire");
    // One component at the point ahead of the fighter holds the crack, the impact and the shot, so
    // moving kGroundAhead moves all three, and the iron rig's crack with them.
    auto& cracks = anchor(model, "GroundPoint", kGroundAhead).addComponent<GingaCracks>();
    cracks.whatToSpawn = effect(c, "GingaCrack");
    cracks.impactObject = effect(c, "GingaImpact");
    cracks.ProjectileOBJECT = effect(c, "GingaShot");
}

void orbRig(fc::GameObject& c, fc::GameObject& model) {
    auto& s = c.addComponent<OrbSpecial>();
    s.Beam = &beam(model, "OrbBeam", {0.4f, 0.9f, 1.0f, 0.85f}, BeamForm::Wave);
    s.AuraContainer = &anchor(model, "AuraContainer", kFeet);
    s.Aura = effect(c, "IceAura");
    s.secondAura = effect(c, "SpecialAura");
    // The four limbs carry four different spawner types, one each: beam impact on the right fist,
    // impact on the left, shot on the right foot and fire on the left. Each has its own anchor
    // with no offset.
    anchor(part(c, "FistR"), "BeamImpactPoint", {0, 0, 0}).addComponent<OrbBeamImpact>().whatToSpawn =
        effect(c, "OrbBeamImpact");
    anchor(part(c, "FistL"), "ImpactPoint", {0, 0, 0}).addComponent<ImpactSpawner>().whatToSpawn =
        effect(c, "OrbImpact");
    anchor(part(c, "FootR"), "FootShotPoint", {0, 0, 0}).addComponent<OrbFootSpawner>().whatToSpawn =
        effect(c, "OrbFootShot");
    anchor(part(c, "FootL"), "FirePoint", {0, 0, 0}).addComponent<OrbFlame>().whatToSpawn = effect(c, "OrbFire");
}

void insectRig(fc::GameObject& c, fc::GameObject& model) {
    auto& s = c.addComponent<InsectBotSpecial>();
    s.Beam = &beam(model, "InsectBeam", {0.5f, 1.0f, 0.2f, 0.85f}, BeamForm::Swarm);
    s.AuraContainer = &anchor(model, "AuraContainer", kFeet);
    // Both aura slots get the same template on purpose of the data given here; giving the second a
    // look of its own takes only another name on the next line.
    s.Aura = effect(c, "InsectAura");
    s.secondAura = effect(c, "InsectAura");
    // One spawner holds both weapons, so the gun and the sword share a single anchor and appear at
    // the same place in the right hand.
    auto& weapons = anchor(part(c, "FistR"), "WeaponHand", {0, 0, 0}).addComponent<InsectWeaponSpawner>();
    weapons.Gun = effect(c, "InsectGun");
    weapons.Sword = effect(c, "InsectSword");
    anchor(model, "DragonPoint", kBehind).addComponent<InsectDragonSpawner>().whatToSpawn = effect(c, "InsectDragon");
}

// Shared by IronSpecial and ZeddSpecial. A type used here must have the fields Aura, SpeciumBeam,
// initial, initial2 and StomachLocator, or the template will not compile. The component is
// returned so that the caller can fill in what only its own member has.
template <typename Suit>
Suit& suitRig(fc::GameObject& c, fc::GameObject& model, const char* aura, Vec4 beamColour, BeamForm form) {
    auto& s = c.addComponent<Suit>();
    s.Aura = effect(c, aura);
    s.SpeciumBeam = &beam(model, "SpeciumBeam", beamColour, form);
    // The spray takes the beam's colour at full strength: a beam alpha of 0.85 becomes 1 here.
    s.initial = &buildUp(model, "Initial", Vec4(Vec3(beamColour), 1), kHips);
    auto& chest = buildUp(model, "Initial2", {1.0f, 1.0f, 0.8f, 1}, kChest);
    // The spawner sits on the build-up itself, which starts switched off, so the special reaches
    // both through the one initial2 object.
    chest.addComponent<IronChestSpawner>().whatToSpawn = effect(c, "OrbBeamImpact");
    s.initial2 = &chest;
    s.StomachLocator = &anchor(part(c, kBodyPart), "StomachLocator", {0, -0.2f, 0});
    return s;
}

void ironRig(fc::GameObject& c, fc::GameObject& model) {
    suitRig<IronSpecial>(c, model, "SpecialAura", {0.9f, 0.95f, 1.0f, 0.85f}, BeamForm::Charge);
    for (const char* fist : {"FistL", "FistR"}) {
        auto& gun = anchor(part(c, fist), "Gun", {0, 0, 0}).addComponent<GunProjectileSpawner>();
        // The name is wrapped in std::string so that the text is compared; two plain char pointers
        // would compare addresses.
        gun.isLeft = std::string(fist) == "FistL";
        gun.whatToSpawn = effect(c, "IronMissile");
    }
    anchor(model, "CrackPoint", kGroundAhead).addComponent<HMCrackSpawner>().whatToSpawn = effect(c, "IronCrack");
}

void zeddRig(fc::GameObject& c, fc::GameObject& model) {
    auto& s = suitRig<ZeddSpecial>(c, model, "DarkAura", {0.8f, 0.3f, 1.0f, 0.85f}, BeamForm::Bolt);
    // The body part must have its renderer and material before this runs, because mate1 takes
    // whatever the body wears now. If there is no renderer, zedMesh and mate1 both stay null,
    // while mate2 is made all the same.
    auto* body = part(c, kBodyPart).getComponent<fc::MeshRenderer>();
    s.zedMesh = body;
    s.mate1 = body ? body->material : nullptr;
    // The second material is made per character and named after it. Its emission is set apart from
    // its colour, so it glows in the same pink.
    s.mate2 = fc::makeMaterial(c.name + " revealed", {1.0f, 0.3f, 0.9f, 1});
    s.mate2->emission = Vec4(1.0f, 0.3f, 0.9f, 1);
}

// Shared by FJSpecial and XJSpecial, which differ only in aura, beam and hand effect. Both throw
// "FireJackShot", so a change to that template shows on both characters.
template <typename Jack>
void jackRig(fc::GameObject& c, fc::GameObject& model, const char* aura, const char* beamEffect, const char* hand) {
    auto& s = c.addComponent<Jack>();
    s.Aura = effect(c, aura);
    s.beamContainer = &spawningContainer(model, "BeamContainer", kChest, beamEffect);
    s.midFeet = &anchor(model, "MidFeet", kFeet);
    s.thisPlayer = &fighterOf(c);
    // These arms also do the energy attacks' throwing: throwsPlainBall is false for both fists of
    // these members, so each arm carries a projectile beside its fire hand.
    auto& left = part(c, "FistL").addComponent<L_FJArm>();
    left.projectileJack = effect(c, "FireJackShot");
    left.fireHand = effect(c, hand);
    auto& right = part(c, "FistR").addComponent<R_FJArm>();
    right.projectileJack = effect(c, "FireJackShot");
    right.fireHand = effect(c, hand);
}

// Needs no model, as there is no beam or anchor. The two arms share one shot, but each has its own
// sword template, "PrimeSwordL" on the left and "PrimeSword" on the right.
void primeRig(fc::GameObject& c) {
    auto& s = c.addComponent<PrimeSpecial>();
    s.Aura = effect(c, "IceAura");
    s.thisPlayer = &fighterOf(c);
    auto& left = part(c, "FistL").addComponent<L_PrimeArm>();
    left.projectilePrime = effect(c, "PrimeShot");
    left.primeSword = effect(c, "PrimeSwordL");
    auto& right = part(c, "FistR").addComponent<R_PrimeArm>();
    right.projectilePrime = effect(c, "PrimeShot");
    right.primeSword = effect(c, "PrimeSword");
}

// Shared by GunDartSpecialScript and CGSpecialScript, told apart by aura, sword and blaster. The
// right arm carries ball, sword and blaster, the left arm only a blaster, so the left fist still
// needs the plain ball spawner. That is why throwsPlainBall returns `left` for both members.
template <typename Gunman>
void gunmanRig(fc::GameObject& c, const char* aura, const char* sword, const char* blaster) {
    auto& s = c.addComponent<Gunman>();
    s.Aura = effect(c, aura);
    s.thisPlayer = &fighterOf(c);
    auto& right = part(c, "FistR").addComponent<GundalfRightArm>();
    right.whatToSpawn = effect(c, "EnergyBall");
    right.swordSpawn = effect(c, sword);
    right.blasterSpawn = effect(c, blaster);
    part(c, "FistL").addComponent<GundalfLeftArm>().blasterSpawn = effect(c, blaster);
}

// The crimson gunman's blasters fire at the enemy while its special's beam is up (its flags move
// no weapon: the blasters go by themselves).
void crossfireRig(fc::GameObject& model) {
    // The watcher goes on a keeper that stays switched on, and the bolts on a child that starts
    // off, so hiding the bolts does not switch off the object that has to show them again. The
    // child has no offset, so the form starts from the chest like the other beams.
    auto& keeper = anchor(model, "CrossfireKeeper", kChest);
    auto& fire = anchor(keeper, "Crossfire", Vec3(0), false);
    addBeamForm(fire, BeamForm::Crossfire, {1.0f, 0.2f, 0.1f, 1});
    auto& watch = keeper.addComponent<ShowWhileFlag>();
    watch.flag = &CGSpecialScript::beamOn;
    watch.show = &fire;
}

}   // namespace

// Which fists throw the energy attacks' ball with the plain arm spawners: the fire, sword and
// gunman arms throw their own, and Gore's right arm throws the ball or brings out the bazooka.
bool throwsPlainBall(int pick, bool left) {
    // This must agree with the rigs above. For Gore, for example, the left fist gives true and the
    // right false, because goreRig puts the ball on GoreRightArm. A member whose own arms take
    // over the energy ball needs a case here, otherwise it falls to the default and keeps the
    // plain one.
    switch (specialMember(pick)) {
    case SpecialMember::FJ:
    case SpecialMember::XJ:
    case SpecialMember::Prime: return false;
    case SpecialMember::GunDart:
    case SpecialMember::CG:
    case SpecialMember::Gore: return left;
    default: return true;
    }
}

// Meant to run once per character, after its model, limbs and PlayerScript are in place. It adds
// components and child objects without looking for earlier ones, so a second call would build a
// second set.
void addSpecialComponent(fc::GameObject& animatedObject, int pick) {
    fc::GameObject& c = animatedObject;
    fc::GameObject& model = part(c, "Model");
    // There is no default case, so a compiler that checks enum switches can point out a new member
    // that has no rig yet.
    switch (specialMember(pick)) {
    case SpecialMember::Plain: plainRig(c, model, pick); break;
    case SpecialMember::Gore: goreRig(c, model); break;
    case SpecialMember::Hell: hellRig(c, model); break;
    case SpecialMember::Parker: parkerRig(c); break;
    case SpecialMember::Thanks: thanksRig(c, model, pick); break;
    case SpecialMember::N3: n3Rig(c, model); break;
    case SpecialMember::Ginga: gingaRig(c, model); break;
    case SpecialMember::Orb: orbRig(c, model); break;
    case SpecialMember::InsectBot: insectRig(c, model); break;
    case SpecialMember::Iron: ironRig(c, model); break;
    case SpecialMember::Zedd: zeddRig(c, model); break;
    case SpecialMember::FJ: jackRig<FJSpecial>(c, model, "FireAura", "FireJackBeam", "FireHand"); break;
    case SpecialMember::XJ: jackRig<XJSpecial>(c, model, "DarkAura", "DarkFireBeam", "DarkFireHand"); break;
    case SpecialMember::Prime: primeRig(c); break;
    case SpecialMember::GunDart: gunmanRig<GunDartSpecialScript>(c, "SpecialAura", "GunSword", "GunBlaster"); break;
    case SpecialMember::CG:
        gunmanRig<CGSpecialScript>(c, "FireAura", "CrimsonSword", "CrimsonBlaster");
        // Kept out of gunmanRig because only this member has the crossfire; the shared rig never
        // needs the model.
        crossfireRig(model);
        break;
    }
}

}   // namespace content
