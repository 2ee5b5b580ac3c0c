// Effect templates of the special moves: auras, beams and rays, held weapons, projectiles,
// cracks, flames, impacts and the heal glow. Registered with the other effect templates; each is
// a small builder over three looks (a glowing shape, a particle spray, and a burst that removes
// itself).
//
// Flying effects are built at full size: they leave the character (whose template is scaled
// down) and take a local scale of one when released.
#include <string>
#include <vector>

#include "content/BattleLayout.h"
#include "content/SceneParts.h"
#include "content/SpecialShows.h"
#include "effects/AuraScript.h"
#include "effects/BreathRelease.h"
#include "effects/DragonBreath.h"
#include "effects/PrimeSwordScript.h"
#include "effects/ProjectileScript.h"
#include "platform/Render.h"
#include "platform/Templates.h"
#include "platform/World.h"
#include "specials/BazookaScript.h"
#include "specials/BeamScript.h"
#include "specials/BeamSpawner.h"
#include "specials/DB3BeamScript.h"
#include "specials/FJBeamScript.h"
#include "specials/FireHandScript.h"
#include "specials/FlameDestroyer.h"
#include "specials/GunBlaster.h"
#include "specials/GunSword.h"
#include "specials/GundartBeamScript.h"
#include "specials/HeldInHand.h"
#include "specials/InsectAuraDestroyer.h"
#include "specials/N3BeamScript.h"
#include "specials/NewGenProjectile.h"
#include "specials/ParkerProjectile.h"
#include "specials/ParkerTimedDestroyer.h"
#include "specials/THAProjectile.h"
#include "specials/ThanksProjectile.h"
#include "ui/AutoDestruct.h"

namespace content {

namespace {

using fc::Vec3;
using fc::Vec4;
using Builder = fc::GameObject& (*)(fc::World&, fc::GameObject*);

// ---- looks

fc::MeshRenderer& glow(fc::World& w, fc::GameObject& parent, const std::string& name, fc::Primitive shape, Vec3 at,
                       Vec3 size, Vec4 colour, Vec3 turn = Vec3(0)) {
    // The shape hangs under its parent, and place, size and turn are all local, so it follows when
    // a script moves, turns or scales the effect's root. Callers give numbers relative to that
    // root, with z as depth and y as height.
    auto& o = w.createObject(name, &parent);
    o.transform().localPosition = at;
    o.transform().localScale = size;
    o.transform().localRotation = fc::eulerDegrees(turn.x, turn.y, turn.z);
    auto& r = o.addComponent<fc::MeshRenderer>();
    r.shape = shape;
    r.material = fc::makeMaterial(name, colour);
    // Emission takes the colour's red, green and blue with a fixed fourth component of 1, while
    // the alpha stays in the material alone. An aura shell at alpha 0.22 therefore emits the same
    // colour values as a shot core at 0.9 would.
    r.material->emission = Vec4(Vec3(colour), 1);
    return r;
}

// The particle component goes on the given object itself, not on a child, so the spray starts from
// that object's origin and ends with it. Builders here add one spray per object; a part that needs
// its own, such as the ray inside the N3 beam, gets its own object.
fc::ParticleEffect& spray(fc::GameObject& o, Vec4 colour, float rate, float lifetime, float size, float spread,
                          bool loop = true) {
    auto& p = o.addComponent<fc::ParticleEffect>();
    p.color = colour;
    p.rate = rate;
    p.lifetime = lifetime;
    p.size = size;
    p.spread = spread;
    p.loop = loop;
    return p;
}

// For effects that have to end without a script telling them to. The timer sits on the root, and
// callers hang their shapes under that root so that the whole look goes with it; a looping spray
// on it simply runs until then.
fc::GameObject& selfRemoving(fc::World& w, fc::GameObject* parent, const char* name, float seconds) {
    auto& o = w.createObject(name, parent);
    o.addComponent<AutoDestruct>().timer = seconds;
    return o;
}

// An aura: a coloured spray and a faint shell around the fighter, held at its anchor.
fc::GameObject& aura(fc::World& w, fc::GameObject* parent, const char* name, Vec4 colour, bool insect = false) {
    auto& root = w.createObject(name, parent);
    root.addComponent<AuraScript>();
    // The insect's gun, sword and dragon carry this same component, which is what ties their end
    // to the aura's. The other four auras have AuraScript alone.
    if (insect) root.addComponent<InsectAuraDestroyer>();
    spray(root, colour, 70, 0.5f, 0.35f, 1.8f);
    // The shell replaces the colour's alpha with 0.22, so the 0.9 the auras pass reaches the spray
    // only. It is centred one unit up because the aura's origin is taken to be at the fighter's
    // feet, not the middle.
    glow(w, root, std::string(name) + "Shell", fc::Primitive::Sphere, {0, 1, 0}, {1.7f, 2.5f, 1.7f},
         Vec4(Vec3(colour), 0.22f));
    return root;
}

// A burst that shows and removes itself.
fc::GameObject& burst(fc::World& w, fc::GameObject* parent, const char* name, Vec4 colour, float size, float seconds,
                      fc::Primitive shape = fc::Primitive::Sphere, Vec3 flash = Vec3(1)) {
    // One size drives the whole burst: at 2.0 the particles are 0.4 large with a spread of 8, and
    // the flash is twice its base shape. The particle lifetime stays 0.4 s whatever the size, so
    // seconds should not be less; the shortest callers use exactly 0.4.
    auto& root = selfRemoving(w, parent, name, seconds);
    spray(root, colour, 160, 0.4f, 0.2f * size, 4.0f * size, false);
    // The flash shape is multiplied by size on each axis. A crack passes (2, 0.02, 2) at size 1.5
    // and gets a flat disc scaled (3, 0.03, 3).
    glow(w, root, std::string(name) + "Flash", shape, {0, 0, 0}, flash * size, Vec4(Vec3(colour), 0.7f));
    return root;
}

// A flying shot: a glowing core with a trail.
void shotLook(fc::World& w, fc::GameObject& root, Vec4 colour, float size) {
    // Particle size follows the shot, 0.32 for a shot of 0.8, but the spread is fixed, so a bigger
    // shot gets a thicker trail and not a wider one. The core's name is taken from the root, which
    // must have been named already.
    spray(root, colour, 70, 0.3f, size * 0.4f, 0.4f);
    glow(w, root, root.name + "Core", fc::Primitive::Sphere, {0, 0, 0}, Vec3(size), Vec4(Vec3(colour), 0.9f));
}

// Flight can be any component with a depthAxis field and an impact field that accepts what the
// template lookup returns. Scripts that need more settings than these are built by hand further
// down.
template <typename Flight>
fc::GameObject& homingShot(fc::World& w, fc::GameObject* parent, const char* name, Vec4 colour, float size,
                           const char* impact = nullptr) {
    auto& root = w.createObject(name, parent);
    auto& flight = root.addComponent<Flight>();
    // The flight scripts in this file are all given this one constant, so rays, rockets, planes
    // and thrown balls agree on which axis is depth.
    flight.depthAxis = kStageDepthAxis;
    // Without a name the field keeps its own default. With one, the lookup runs while the shot is
    // being built, so the impact has to be registered by then; StarImpact and SlashImpact stand
    // ahead of ThanksShot and PrimeWave in the table for this reason.
    if (impact) flight.impact = fc::Templates::find(impact);
    shotLook(w, root, colour, size);
    return root;
}

// A beam along its object's depth axis, `length` long from its origin.
void beamLook(fc::World& w, fc::GameObject& root, Vec4 colour, float width, float length) {
    // A cylinder stands along y and is two units tall at scale 1, hence the half length as its
    // scale and the quarter turn about x to lay it along z. For a length of 9 the centre is at 4.5
    // and the scale 4.5, so the beam runs from 0 to 9 and not to both sides of the origin.
    glow(w, root, root.name + "Core", fc::Primitive::Cylinder, {0, 0, length / 2}, {width, length / 2, width},
         Vec4(Vec3(colour), 0.85f), {90, 0, 0});
    // The spray is on the root, so the particles come from the beam's starting point rather than
    // from along its length.
    spray(root, colour, 90, 0.3f, width * 0.6f, 1.2f);
}

// ---- auras

fc::GameObject& fireAura(fc::World& w, fc::GameObject* p) { return aura(w, p, "FireAura", {1.0f, 0.4f, 0.05f, 0.9f}); }
fc::GameObject& iceAura(fc::World& w, fc::GameObject* p) { return aura(w, p, "IceAura", {0.35f, 0.8f, 1.0f, 0.9f}); }
fc::GameObject& darkAura(fc::World& w, fc::GameObject* p) { return aura(w, p, "DarkAura", {0.65f, 0.2f, 1.0f, 0.9f}); }
fc::GameObject& healAura(fc::World& w, fc::GameObject* p) { return aura(w, p, "HealAura", {0.3f, 1.0f, 0.45f, 0.9f}); }
fc::GameObject& insectAura(fc::World& w, fc::GameObject* p) {
    return aura(w, p, "InsectAura", {0.5f, 1.0f, 0.2f, 0.9f}, true);
}

// The heal glow over the main hero's head: rising green sparks and a ring, gone after 3.5 s.
fc::GameObject& healGlow(fc::World& w, fc::GameObject* p) {
    auto& root = selfRemoving(w, p, "HealGlow", 3.5f);
    spray(root, {0.4f, 1.0f, 0.5f, 1}, 90, 0.8f, 0.3f, 1.5f);
    // The flat cylinder makes the ring; the two boxes that follow share one centre at height 0.8,
    // one 0.45 tall and the other 0.45 wide, and together draw a plus sign above it.
    glow(w, root, "HealGlowRing", fc::Primitive::Cylinder, {0, 0.3f, 0}, {1.1f, 0.03f, 1.1f}, {0.5f, 1.0f, 0.6f, 0.6f});
    glow(w, root, "HealGlowCross", fc::Primitive::Cube, {0, 0.8f, 0}, {0.15f, 0.45f, 0.15f}, {0.5f, 1.0f, 0.6f, 0.9f});
    glow(w, root, "HealGlowBar", fc::Primitive::Cube, {0, 0.8f, 0}, {0.45f, 0.15f, 0.15f}, {0.5f, 1.0f, 0.6f, 0.9f});
    return root;
}

// ---- beams and rays

// Held beams: glued to their container, gone when it is switched off.
template <typename Held>
fc::GameObject& heldBeam(fc::World& w, fc::GameObject* p, const char* name, Vec4 colour, float width,
                         float length = 9.0f) {
    auto& root = w.createObject(name, p);
    root.addComponent<Held>();
    beamLook(w, root, colour, width, length);
    return root;
}

// the blasters are held upright in the world, so their beam is a short blaze at the muzzle
fc::GameObject& blasterBeam(fc::World& w, fc::GameObject* p) {
    auto& root = heldBeam<BeamScript>(w, p, "BlasterBeam", {1.0f, 0.3f, 0.2f, 1}, 0.6f, 1.2f);
    // The beam is only 1.2 long here, so a sphere 0.9 wide near its start covers much of it and
    // makes it read as a blaze.
    glow(w, root, "BlasterBeamFlash", fc::Primitive::Sphere, {0, 0, 0.2f}, Vec3(0.9f), {1.0f, 0.5f, 0.3f, 0.7f});
    return root;
}
// Held beams in their member's form.
template <typename Held>
fc::GameObject& formedBeam(fc::World& w, fc::GameObject* p, const char* name, Vec4 colour, BeamForm form) {
    auto& root = w.createObject(name, p);
    root.addComponent<Held>();
    // The beam form takes the place of the plain cylinder that beamLook draws, so only the spray
    // is added besides it. Both get the same colour.
    addBeamForm(root, form, colour);
    spray(root, colour, 60, 0.3f, 0.3f, 1.2f);
    return root;
}

fc::GameObject& darkFireBeam(fc::World& w, fc::GameObject* p) {
    return formedBeam<BeamScript>(w, p, "DarkFireBeam", {0.8f, 0.2f, 1.0f, 1}, BeamForm::Chevrons);
}

// The ray special's held beam carries the ray that flies off it.
fc::GameObject& n3Beam(fc::World& w, fc::GameObject* p) {
    auto& root = formedBeam<N3BeamScript>(w, p, "N3Beam", {0.3f, 0.9f, 1.0f, 1}, BeamForm::Spiral);
    // As a child of the beam, a ray is built along with each N3Beam and starts from its place. It
    // has a flight script and a spray of its own, so it can leave the beam without taking the
    // beam's look away.
    auto& ray = w.createObject("N3Ray", &root);
    ray.addComponent<DB3BeamScript>().depthAxis = kStageDepthAxis;
    shotLook(w, ray, {0.6f, 1.0f, 1.0f, 1}, 1.4f);
    return root;
}

fc::GameObject& fireJackBeam(fc::World& w, fc::GameObject* p) {
    auto& root = w.createObject("FireJackBeam", p);
    auto& flight = root.addComponent<FJBeamScript>();
    flight.depthAxis = kStageDepthAxis;
    // FlareImpact has to be registered before this template, as CrossImpact before BlasterRay and
    // PetalImpact before ParkerPlane.
    flight.impact = fc::Templates::find("FlareImpact");
    shotLook(w, root, {1.0f, 0.45f, 0.05f, 1}, 1.8f);
    // The tail lies behind the core: centred at -1.2 with a half length of 1.2, it runs from -2.4
    // up to the core's centre. Moving it to positive z would put it in front of the shot.
    glow(w, root, "FireJackBeamTail", fc::Primitive::Cylinder, {0, 0, -1.2f}, {0.9f, 1.2f, 0.9f},
         {1.0f, 0.8f, 0.2f, 0.6f}, {90, 0, 0});
    return root;
}

fc::GameObject& blasterRay(fc::World& w, fc::GameObject* p) {
    auto& root = w.createObject("BlasterRay", p);
    auto& flight = root.addComponent<GundartBeamScript>();
    flight.depthAxis = kStageDepthAxis;
    flight.impact = fc::Templates::find("CrossImpact");
    shotLook(w, root, {1.0f, 0.2f, 0.2f, 1}, 0.7f);
    return root;
}

// ---- projectiles

// What a shot leaves where it hits, standing in the world; gone after a moment.
fc::GameObject& impactLook(fc::World& w, fc::GameObject* p, const char* name, ImpactForm form, Vec4 colour) {
    // The root's 0.6 s outlasts the 0.35 s its particles live, and the spray does not loop, so the
    // sparks are over before the form disappears.
    auto& root = selfRemoving(w, p, name, 0.6f);
    addImpactForm(root, form, colour);
    spray(root, colour, 120, 0.35f, 0.18f, 2.5f, false);
    return root;
}

// The string given here names the created object; shots find the impact by the name in the table
// at the end. Both are kept alike, and a rename has to reach the table and the shot's lookup as
// well.
fc::GameObject& crossImpact(fc::World& w, fc::GameObject* p) {
    return impactLook(w, p, "CrossImpact", ImpactForm::Cross, {1.0f, 0.3f, 0.2f, 1});
}
fc::GameObject& slashImpact(fc::World& w, fc::GameObject* p) {
    return impactLook(w, p, "SlashImpact", ImpactForm::Slash, {0.4f, 0.6f, 1.0f, 1});
}
fc::GameObject& petalImpact(fc::World& w, fc::GameObject* p) {
    return impactLook(w, p, "PetalImpact", ImpactForm::Petals, {0.7f, 1.0f, 0.3f, 1});
}
fc::GameObject& flareImpact(fc::World& w, fc::GameObject* p) {
    return impactLook(w, p, "FlareImpact", ImpactForm::Flare, {1.0f, 0.45f, 0.05f, 1});
}
fc::GameObject& starImpact(fc::World& w, fc::GameObject* p) {
    return impactLook(w, p, "StarImpact", ImpactForm::Star, {0.7f, 1.0f, 0.95f, 1});
}

fc::GameObject& goreRocket(fc::World& w, fc::GameObject* p) {
    return homingShot<THAProjectile>(w, p, "GoreRocket", {1.0f, 0.5f, 0.1f, 1}, 0.8f);
}
// Used in two ways: as a template of its own and, called directly, as the shot that sits inside
// ThanksOrb. A change here shows in both.
fc::GameObject& thanksShot(fc::World& w, fc::GameObject* p) {
    return homingShot<THAProjectile>(w, p, "ThanksShot", {0.7f, 1.0f, 0.95f, 1}, 0.9f, "StarImpact");
}
fc::GameObject& ironMissile(fc::World& w, fc::GameObject* p) {
    return homingShot<THAProjectile>(w, p, "IronMissile", {1.0f, 0.85f, 0.3f, 1}, 0.5f);
}
fc::GameObject& primeWave(fc::World& w, fc::GameObject* p) {
    return homingShot<THAProjectile>(w, p, "PrimeWave", {0.4f, 0.6f, 1.0f, 1}, 1.1f, "SlashImpact");
}

fc::GameObject& parkerPlane(fc::World& w, fc::GameObject* p) {
    auto& root = w.createObject("ParkerPlane", p);
    auto& flight = root.addComponent<ParkerProjectile>();
    flight.depthAxis = kStageDepthAxis;
    flight.impact = fc::Templates::find("PetalImpact");
    root.addComponent<ParkerTimedDestroyer>();
    spray(root, {0.7f, 1.0f, 0.3f, 1}, 50, 0.25f, 0.15f, 0.3f);
    // Wide in x, thin in y and shallow in z, the box makes a pair of wings across the path of
    // flight. The capsule is turned a quarter about x so that the body lies along the path.
    glow(w, root, "ParkerPlaneWings", fc::Primitive::Cube, {0, 0, 0}, {1.2f, 0.08f, 0.4f}, {0.6f, 1.0f, 0.3f, 1});
    glow(w, root, "ParkerPlaneBody", fc::Primitive::Capsule, {0, 0, 0}, {0.2f, 0.45f, 0.2f}, {0.9f, 0.9f, 0.9f, 1},
         {90, 0, 0});
    return root;
}

// The ground projectiles grow a hundredfold as they launch: built at a hundredth of their size.
fc::GameObject& newGenShot(fc::World& w, fc::GameObject* p, const char* name, Vec4 colour) {
    auto& root = w.createObject(name, p);
    auto& shot = root.addComponent<NewGenProjectile>();
    shot.depthAxis = kStageDepthAxis;
    // The script stays on an active root of normal scale while the whole look sits on this child,
    // so the look can be hidden and scaled without touching the object that flies.
    auto& viewer = w.createObject(std::string(name) + "Viewer", &root);
    // A scale of 0.01 grown a hundredfold gives 1, and the look inside is built at size 1.0, so
    // the shot ends up one unit across. Building the look at another size changes the final size
    // by the same factor.
    viewer.transform().localScale = Vec3(0.01f);
    shotLook(w, viewer, colour, 1.0f);
    viewer.setActive(false);
    // The shot starts hidden, so the script is handed the child directly and does not depend on
    // finding an inactive object by name.
    shot.Viewer = &viewer;
    return root;
}

fc::GameObject& gingaShot(fc::World& w, fc::GameObject* p) {
    return newGenShot(w, p, "GingaShot", {1.0f, 0.3f, 0.1f, 1});
}
fc::GameObject& orbFootShot(fc::World& w, fc::GameObject* p) {
    return newGenShot(w, p, "OrbFootShot", {0.3f, 0.9f, 1.0f, 1});
}

// The fire arms' and prime arms' throws fly as the energy attacks' balls do.
fc::GameObject& fireJackShot(fc::World& w, fc::GameObject* p) {
    auto& root = w.createObject("FireJackShot", p);
    root.addComponent<ProjectileScript>().depthAxis = kStageDepthAxis;
    shotLook(w, root, {1.0f, 0.5f, 0.1f, 1}, 0.45f);
    return root;
}

fc::GameObject& primeShot(fc::World& w, fc::GameObject* p) {
    auto& root = w.createObject("PrimeShot", p);
    root.addComponent<ProjectileScript>().depthAxis = kStageDepthAxis;
    shotLook(w, root, {0.4f, 0.6f, 1.0f, 1}, 0.45f);
    return root;
}

// ---- held weapons

fc::GameObject& thanksOrb(fc::World& w, fc::GameObject* p) {
    auto& root = w.createObject("ThanksOrb", p);
    root.addComponent<ThanksProjectile>();
    glow(w, root, "ThanksOrbCore", fc::Primitive::Sphere, {0, 0, 0}, Vec3(0.9f), {0.6f, 1.0f, 0.9f, 0.8f});
    // The builder is called directly so that the shot becomes a child of this orb. Its impact
    // lookup runs here too, so StarImpact must be registered before ThanksOrb.
    thanksShot(w, &root);
    return root;
}

fc::GameObject& fireHand(fc::World& w, fc::GameObject* p) {
    auto& root = w.createObject("FireHand", p);
    root.addComponent<FireHandScript>();
    spray(root, {1.0f, 0.45f, 0.05f, 1}, 80, 0.35f, 0.3f, 1.2f);
    glow(w, root, "FireHandGlow", fc::Primitive::Sphere, {0, 0, 0}, Vec3(0.8f), {1.0f, 0.6f, 0.1f, 0.5f});
    return root;
}

// The dark fire hands go by themselves: nothing watches the dark special's fire window.
fc::GameObject& darkFireHand(fc::World& w, fc::GameObject* p) {
    // The spray has the same rate, lifetime, size and spread as the one on FireHand, in another
    // colour; the difference lies in how it ends, by this timer instead of by FireHandScript.
    auto& root = selfRemoving(w, p, "DarkFireHand", 1.2f);
    spray(root, {0.7f, 0.2f, 1.0f, 1}, 80, 0.35f, 0.3f, 1.2f);
    return root;
}

fc::GameObject& bazooka(fc::World& w, fc::GameObject* p) {
    auto& root = w.createObject("GoreBazooka", p);
    auto& gun = root.addComponent<BazookaScript>();
    gun.whatToSpawn = fc::Templates::find("GoreRocket");
    // Centred at 1.0 with a half length of 1.8, the tube runs from -0.8 to 2.8, and the rim sits
    // on its front end.
    glow(w, root, "GoreBazookaTube", fc::Primitive::Cylinder, {0, 0, 1.0f}, {0.8f, 1.8f, 0.8f}, {0.45f, 0.55f, 0.4f, 1},
         {90, 0, 0});
    glow(w, root, "GoreBazookaRim", fc::Primitive::Cylinder, {0, 0, 2.8f}, {1.0f, 0.1f, 1.0f}, {1.0f, 0.6f, 0.1f, 1},
         {90, 0, 0});
    // An empty object that only marks a place. The rim spans 2.7 to 2.9 in depth, so the mouth
    // lies on its front face; if the tube's length changes, rim and mouth have to move with it.
    auto& mouth = w.createObject("GoreBazookaMouth", &root);
    mouth.transform().localPosition = {0, 0, 2.9f};
    gun.gunMouth = &mouth;
    return root;
}

fc::GameObject& gunSword(fc::World& w, fc::GameObject* p) {
    auto& root = w.createObject("GunSword", p);
    root.addComponent<GunSword>();
    // A box 4 tall centred at 2 runs from 0 to 4, so the blade grows out of the object's origin,
    // where it is held, and turns about its lower end.
    glow(w, root, "GunSwordBlade", fc::Primitive::Cube, {0, 2.0f, 0}, {0.3f, 4.0f, 0.1f}, {0.7f, 0.95f, 1.0f, 1});
    spray(root, {0.6f, 0.9f, 1.0f, 1}, 40, 0.3f, 0.12f, 0.5f);
    return root;
}

// A blaster with its ray and beam places, each making a fresh ray or beam when shown.
fc::GameObject& blaster(fc::World& w, fc::GameObject* p) {
    auto& root = w.createObject("GunBlaster", p);
    auto& gun = root.addComponent<GunBlaster>();
    glow(w, root, "GunBlasterBody", fc::Primitive::Cube, {0, 0, 0.5f}, {0.6f, 0.6f, 1.6f}, {0.75f, 0.8f, 0.9f, 1});
    glow(w, root, "GunBlasterMuzzle", fc::Primitive::Cylinder, {0, 0, 1.4f}, {0.35f, 0.2f, 0.35f},
         {1.0f, 0.3f, 0.2f, 1}, {90, 0, 0});
    // Both places sit at depth 1.5, inside the muzzle, which spans 1.2 to 1.6. They are separate
    // objects so that ray and beam can be switched on at different moments.
    auto& ray = w.createObject("RayPlace", &root);
    ray.transform().localPosition = {0, 0, 1.5f};
    ray.addComponent<BeamSpawner>().whatToSpawn = fc::Templates::find("BlasterRay");
    // Since showing a place makes its ray or beam, it has to start hidden, or the blaster would
    // fire as soon as it was drawn. The template to spawn is set before that.
    ray.setActive(false);
    auto& beam = w.createObject("BeamPlace", &root);
    beam.transform().localPosition = {0, 0, 1.5f};
    beam.addComponent<BeamSpawner>().whatToSpawn = fc::Templates::find("BlasterBeam");
    beam.setActive(false);
    gun.RayPlace = &ray;
    gun.BeamPlace = &beam;
    return root;
}

// The crimson gunman's weapons are drawn as the gunman's are, made at the origin and attached to
// the hand, and snap into it; they remove themselves, since nothing watches its special's flags.
fc::GameObject& crimsonSword(fc::World& w, fc::GameObject* p) {
    // This time is in seconds, while the special's cues are fractions of its clip, so a longer
    // clip does not keep the sword in the hand any longer.
    auto& root = selfRemoving(w, p, "CrimsonSword", 1.0f);
    root.addComponent<HeldInHand>();
    glow(w, root, "CrimsonSwordBlade", fc::Primitive::Cube, {0, 1.6f, 0}, {0.15f, 3.0f, 0.05f}, {1.0f, 0.3f, 0.2f, 1});
    return root;
}

fc::GameObject& crimsonBlaster(fc::World& w, fc::GameObject* p) {
    auto& root = selfRemoving(w, p, "CrimsonBlaster", 2.0f);
    root.addComponent<HeldInHand>();
    glow(w, root, "CrimsonBlasterBody", fc::Primitive::Cube, {0, 0, 0.3f}, {0.35f, 0.35f, 0.9f}, {0.5f, 0.1f, 0.1f, 1});
    // beamLook starts a beam at its object's origin, so the beam gets an object of its own in
    // front of the body, whose front face is at 0.75. From 0.9 it reaches 6.9.
    auto& muzzle = w.createObject("CrimsonBlasterMuzzle", &root);
    muzzle.transform().localPosition = {0, 0, 0.9f};
    beamLook(w, muzzle, {1.0f, 0.2f, 0.1f, 1}, 0.2f, 6.0f);
    return root;
}

fc::GameObject& primeSwordIn(fc::World& w, fc::GameObject* p, const char* name, bool left) {
    auto& root = w.createObject(name, p);
    auto& sword = root.addComponent<PrimeSwordScript>();
    sword.isLeft = left;
    glow(w, root, "PrimeSwordBlade", fc::Primitive::Cube, {0, 1.5f, 0}, {0.2f, 2.8f, 0.06f}, {0.5f, 0.7f, 1.0f, 1});
    // The wave's place is halfway up the blade, which runs from 0.1 to 2.9. It starts hidden
    // because its spawner acts on being shown; the sword script holds it through
    // ProjectileContainer.
    auto& container = w.createObject("PrimeSwordProjectile", &root);
    container.transform().localPosition = {0, 1.5f, 0};
    container.addComponent<BeamSpawner>().whatToSpawn = fc::Templates::find("PrimeWave");
    container.setActive(false);
    sword.ProjectileContainer = &container;
    return root;
}

// The table takes builders with just a world and a parent, so the name and the side are fixed in
// these two small functions.
fc::GameObject& primeSword(fc::World& w, fc::GameObject* p) { return primeSwordIn(w, p, "PrimeSword", false); }
fc::GameObject& primeSwordL(fc::World& w, fc::GameObject* p) { return primeSwordIn(w, p, "PrimeSwordL", true); }

// The question mark is created at the world origin and glued to the head by its beam hold.
fc::GameObject& questionMark(fc::World& w, fc::GameObject* p) {
    // Two things work on this object: the beam hold keeps it at the head, and the timer ends it
    // after 1.5 s even if the hold never does. Hook and dot are offset upward from the held point,
    // to 1.2 and 0.5.
    auto& root = selfRemoving(w, p, "QuestionMark", 1.5f);
    root.addComponent<BeamScript>();
    glow(w, root, "QuestionMarkHook", fc::Primitive::Capsule, {0, 1.2f, 0}, {0.25f, 0.45f, 0.25f},
         {1.0f, 0.9f, 0.2f, 1});
    glow(w, root, "QuestionMarkDot", fc::Primitive::Sphere, {0, 0.5f, 0}, Vec3(0.22f), {1.0f, 0.9f, 0.2f, 1});
    return root;
}

// ---- blasts, cracks, flames, impacts

fc::GameObject& hellBlast(fc::World& w, fc::GameObject* p) {
    return burst(w, p, "HellBlast", {1.0f, 0.35f, 0.05f, 1}, 1.2f, 0.5f);
}
fc::GameObject& hellBlast2(fc::World& w, fc::GameObject* p) {
    return burst(w, p, "HellBlast2", {1.0f, 0.15f, 0.05f, 1}, 2.0f, 0.6f);
}
fc::GameObject& parkerBlow(fc::World& w, fc::GameObject* p) {
    return burst(w, p, "ParkerBlow", {0.7f, 1.0f, 0.3f, 1}, 1.2f, 0.4f);
}
fc::GameObject& orbImpact(fc::World& w, fc::GameObject* p) {
    return burst(w, p, "OrbImpact", {0.4f, 0.9f, 1.0f, 1}, 1.6f, 0.5f);
}
fc::GameObject& orbBeamImpact(fc::World& w, fc::GameObject* p) {
    return burst(w, p, "OrbBeamImpact", {0.8f, 1.0f, 1.0f, 1}, 1.0f, 0.4f);
}
fc::GameObject& gingaImpact(fc::World& w, fc::GameObject* p) {
    return burst(w, p, "GingaImpact", {1.0f, 0.6f, 0.1f, 1}, 2.0f, 0.6f);
}

fc::GameObject& crack(fc::World& w, fc::GameObject* p, const char* name, Vec4 colour) {
    // The burst's particles are brief, but its disc and the rift stay for the full 1.5 s as the
    // mark on the ground.
    auto& root = burst(w, p, name, colour, 1.5f, 1.5f, fc::Primitive::Cylinder, {2.0f, 0.02f, 2.0f});
    // The rift is not multiplied by the burst's size. At 3.5 long it sticks out 0.25 past the 3.0
    // disc at either end, and its top, at 0.035, lies just above the disc's at 0.03, so the dark
    // line is not buried in the disc.
    glow(w, root, std::string(name) + "Rift", fc::Primitive::Cube, {0, 0.02f, 0}, {0.25f, 0.03f, 3.5f},
         {0.1f, 0.05f, 0.02f, 1});
    return root;
}

fc::GameObject& groundCrack(fc::World& w, fc::GameObject* p) {
    return crack(w, p, "GroundCrack", {1.0f, 0.4f, 0.1f, 1});
}
fc::GameObject& ironCrack(fc::World& w, fc::GameObject* p) { return crack(w, p, "IronCrack", {0.9f, 0.9f, 1.0f, 1}); }
fc::GameObject& gingaCrack(fc::World& w, fc::GameObject* p) { return crack(w, p, "GingaCrack", {1.0f, 0.5f, 0.1f, 1}); }

// Flames live a moment each; the ground special's also go when it puts them out.
fc::GameObject& flame(fc::World& w, fc::GameObject* p, const char* name, Vec4 colour, bool putOut) {
    auto& root = selfRemoving(w, p, name, 0.2f);
    // This comes on top of the timer, so such a flame goes at whichever end comes first. OrbFire
    // passes false and has the timer alone.
    if (putOut) root.addComponent<FlameDestroyer>();
    spray(root, colour, 120, 0.4f, 0.4f, 2.0f);
    glow(w, root, std::string(name) + "Tongue", fc::Primitive::Cone, {0, 0.6f, 0}, {0.8f, 1.4f, 0.8f},
         Vec4(Vec3(colour), 0.6f));
    return root;
}

fc::GameObject& gingaFlame(fc::World& w, fc::GameObject* p) {
    return flame(w, p, "GingaFlameFire", {1.0f, 0.45f, 0.05f, 1}, true);
}
fc::GameObject& orbFire(fc::World& w, fc::GameObject* p) {
    return flame(w, p, "OrbFire", {0.3f, 0.7f, 1.0f, 1}, false);
}

// ---- the insect's weapons and dragon (they go with the insect auras)

fc::GameObject& insectWeapon(fc::World& w, fc::GameObject* p, const char* name, Vec3 size, Vec4 colour) {
    auto& root = w.createObject(name, p);
    root.addComponent<InsectAuraDestroyer>();
    // Half the depth is used as the offset so that the weapon starts at the origin, where it is
    // held: the sword, 3.0 deep, runs from 0 to 3.
    glow(w, root, std::string(name) + "Body", fc::Primitive::Cube, {0, 0, size.z / 2}, size, colour);
    return root;
}

fc::GameObject& insectGun(fc::World& w, fc::GameObject* p) {
    return insectWeapon(w, p, "InsectGun", {0.4f, 0.4f, 1.2f}, {0.3f, 0.6f, 0.2f, 1});
}
fc::GameObject& insectSword(fc::World& w, fc::GameObject* p) {
    return insectWeapon(w, p, "InsectSword", {0.12f, 0.12f, 3.0f}, {0.8f, 1.0f, 0.3f, 1});
}

fc::GameObject& dragonFire(fc::World& w, fc::GameObject* p) {
    auto& root = w.createObject("DragonFire", p);
    root.addComponent<BreathRelease>();
    // The fire starts one unit ahead of the parent it is built under, along depth.
    root.transform().localPosition = {0, 0, 1.0f};
    spray(root, {1.0f, 0.5f, 0.1f, 1}, 150, 0.5f, 0.4f, 3.0f);
    return root;
}

fc::GameObject& insectDragon(fc::World& w, fc::GameObject* p) {
    auto& root = w.createObject("InsectDragon", p);
    root.addComponent<InsectAuraDestroyer>();
    glow(w, root, "InsectDragonBody", fc::Primitive::Capsule, {0, 2.0f, 0}, {0.9f, 2.2f, 0.9f}, {0.2f, 0.7f, 0.2f, 1},
         {90, 0, 0});
    glow(w, root, "InsectDragonHead", fc::Primitive::Cone, {0, 2.0f, 2.6f}, {0.9f, 1.0f, 0.9f}, {0.9f, 0.8f, 0.1f, 1},
         {90, 0, 0});
    auto& mouth = w.createObject("InsectDragonMouth", &root);
    // The mouth shares the height of 2.0 with body and head and lies ahead of the head's centre at
    // 2.6, so the breath comes from the front. DragonFire is looked up here and so precedes
    // InsectDragon in the table.
    mouth.transform().localPosition = {0, 2.0f, 3.2f};
    mouth.addComponent<DragonBreath>().Breath = fc::Templates::find("DragonFire");
    return root;
}

// The name is the key other builders look up; the builder is a plain function pointer, so helpers
// with extra arguments need a small wrapper before they can be listed.
struct Entry {
    const char* name;
    Builder build;
};

// in dependency order: a template that refers to another comes after it
const std::vector<Entry> kSpecialEffects{
    {"FireAura", fireAura},
    {"IceAura", iceAura},
    {"DarkAura", darkAura},
    {"HealAura", healAura},
    {"InsectAura", insectAura},
    {"HealGlow", healGlow},
    {"CrossImpact", crossImpact},
    {"SlashImpact", slashImpact},
    {"PetalImpact", petalImpact},
    {"FlareImpact", flareImpact},
    {"StarImpact", starImpact},
    {"BlasterBeam", blasterBeam},
    {"DarkFireBeam", darkFireBeam},
    {"N3Beam", n3Beam},
    {"FireJackBeam", fireJackBeam},
    {"BlasterRay", blasterRay},
    {"GoreRocket", goreRocket},
    {"ThanksShot", thanksShot},
    {"IronMissile", ironMissile},
    {"PrimeWave", primeWave},
    {"ParkerPlane", parkerPlane},
    {"GingaShot", gingaShot},
    {"OrbFootShot", orbFootShot},
    {"FireJackShot", fireJackShot},
    {"PrimeShot", primeShot},
    {"ThanksOrb", thanksOrb},
    {"FireHand", fireHand},
    {"DarkFireHand", darkFireHand},
    {"GoreBazooka", bazooka},
    {"GunSword", gunSword},
    {"GunBlaster", blaster},
    {"CrimsonSword", crimsonSword},
    {"CrimsonBlaster", crimsonBlaster},
    {"PrimeSword", primeSword},
    {"PrimeSwordL", primeSwordL},
    {"QuestionMark", questionMark},
    {"HellBlast", hellBlast},
    {"HellBlast2", hellBlast2},
    {"ParkerBlow", parkerBlow},
    {"OrbImpact", orbImpact},
    {"OrbBeamImpact", orbBeamImpact},
    {"GingaImpact", gingaImpact},
    {"GroundCrack", groundCrack},
    {"IronCrack", ironCrack},
    {"GingaCrack", gingaCrack},
    {"GingaFlameFire", gingaFlame},
    {"OrbFire", orbFire},
    {"InsectGun", insectGun},
    {"InsectSword", insectSword},
    {"DragonFire", dragonFire},
    {"InsectDragon", insectDragon},
};

}   // namespace

// Adds the entries in table order, which is what lets a later builder find an earlier template by
// name. The table is a vector filled during program start-up, so this must not be called from the
// static initialisation of another source file, where it could still be empty.
void registerSpecialEffectTemplates() {
    for (const Entry& e : kSpecialEffects) fc::Templates::add(e.name, e.build);
}

}   // namespace content
