// Spawners on a special-move character's limbs and anchors. Each looks up its special among its
// object and parents when it becomes active, and every frame turns the special's request flags
// into effects created as its children, lowering each flag in the same frame (the two flame
// spawners keep theirs up for half a second and keep one flame at a time).
//
//   OtherLeftArmSpawner, OtherRightArmProject   the hell smashes of each fist (first, second)
//   GroundCrackSpawner                          the hell side cracks (left or right one)
//   HMCrackSpawner                              the iron ground crack, with a shake
//   ParkerLeftPro, ParkerSecondLeftpro,         the three planes from the left hand
//   ParkerThirdLeftPro
//   PerkerRightArmPro                           the right-arm blow
//   HeadMark                                    the question mark over the head
//   ImpactSpawner, OrbBeamImpact, OrbFootSpawner, OrbFlame   the orb's impacts, foot shot, fire
//   GingaFlame, GingaCracks                     the ground special's flames, cracks and impact
//   InsectDragonSpawner, InsectWeaponSpawner    the insect's dragon, gun and sword
#pragma once
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Sequence.h"
#include "platform/Templates.h"

class HellSpecialScript;
class IronSpecial;
class ParkerSpecialScript;
class OrbSpecial;
class GingaSpecial;
class InsectBotSpecial;

class OtherLeftArmSpawner : public fc::Component {
public:
    fc::TemplateRef whatToSpawn = nullptr;    // the first smash
    fc::TemplateRef whatToSpawn2 = nullptr;   // the second smash
    fc::Ref<HellSpecialScript> HSScript;
    void becameActive() override;
    void frameUpdate() override;
};

class OtherRightArmProject : public fc::Component {
public:
    fc::TemplateRef whatToSpawn = nullptr;
    fc::TemplateRef whatToSpawn2 = nullptr;
    fc::Ref<HellSpecialScript> HSScript;
    void becameActive() override;
    void frameUpdate() override;
};

class GroundCrackSpawner : public fc::Component {
public:
    fc::TemplateRef whatToSpawn2 = nullptr;   // the crack
    bool isLeft = false;                      // the left one answers SideSmash1, the right SideSmash2
    fc::Ref<HellSpecialScript> HSScript;
    void becameActive() override;
    void frameUpdate() override;
};

class HMCrackSpawner : public fc::Component {
public:
    fc::TemplateRef whatToSpawn = nullptr;
    fc::Ref<IronSpecial> spcScript;
    void becameActive() override;
    void frameUpdate() override;
};

// The three plane spawners differ only in the request they answer.
class ParkerPlaneSpawner : public fc::Component {
public:
    fc::TemplateRef whatToSpawn = nullptr;
    fc::Ref<ParkerSpecialScript> spcScript;
    void becameActive() override;
    void frameUpdate() override;

protected:
    [[nodiscard]] virtual bool ParkerSpecialScript::*request() const = 0;
};

class ParkerLeftPro : public ParkerPlaneSpawner {
protected:
    [[nodiscard]] bool ParkerSpecialScript::*request() const override;
};
class ParkerSecondLeftpro : public ParkerPlaneSpawner {
protected:
    [[nodiscard]] bool ParkerSpecialScript::*request() const override;
};
class ParkerThirdLeftPro : public ParkerPlaneSpawner {
protected:
    [[nodiscard]] bool ParkerSpecialScript::*request() const override;
};

class PerkerRightArmPro : public fc::Component {
public:
    fc::TemplateRef whatToSpawn = nullptr;
    fc::Ref<ParkerSpecialScript> spcScript;
    void becameActive() override;
    void frameUpdate() override;
};

class HeadMark : public fc::Component {
public:
    fc::TemplateRef whatToSpawn = nullptr;
    fc::Ref<ParkerSpecialScript> SpecialScript;   // the special (scene data)
    void frameUpdate() override;
};

class ImpactSpawner : public fc::Component {
public:
    fc::TemplateRef whatToSpawn = nullptr;
    fc::Ref<OrbSpecial> spcScript;
    void becameActive() override;
    void frameUpdate() override;
};

class OrbBeamImpact : public fc::Component {
public:
    fc::TemplateRef whatToSpawn = nullptr;
    fc::Ref<OrbSpecial> spcScript;
    void becameActive() override;
    void frameUpdate() override;
};

class OrbFootSpawner : public fc::Component {
public:
    fc::TemplateRef whatToSpawn = nullptr;
    fc::Ref<OrbSpecial> spcScript;
    void becameActive() override;
    void frameUpdate() override;
};

class OrbFlame : public fc::Component {
public:
    fc::TemplateRef whatToSpawn = nullptr;
    fc::Ref<OrbSpecial> spcScript;
    void becameActive() override;
    void frameUpdate() override;

private:
    fc::Sequence lowerSoon();
};

class GingaFlame : public fc::Component {
public:
    fc::TemplateRef whatToSpawn = nullptr;
    fc::Ref<GingaSpecial> GSScript;
    void becameActive() override;
    void frameUpdate() override;

private:
    fc::Sequence lowerSoon();
};

class GingaCracks : public fc::Component {
public:
    fc::TemplateRef whatToSpawn = nullptr;        // the cracks
    fc::TemplateRef impactObject = nullptr;       // the impact
    fc::TemplateRef ProjectileOBJECT = nullptr;   // the impact's projectile, 0.4 s later
    fc::Ref<GingaSpecial> GSScript;
    void becameActive() override;
    void frameUpdate() override;

private:
    fc::Sequence projectileSoon();
};

class InsectDragonSpawner : public fc::Component {
public:
    fc::TemplateRef whatToSpawn = nullptr;
    fc::Ref<InsectBotSpecial> spcScript;
    bool TestSpawn = false;   // working field, not used by the behaviour
    void becameActive() override;
    void frameUpdate() override;
};

class InsectWeaponSpawner : public fc::Component {
public:
    fc::TemplateRef Gun = nullptr;
    fc::TemplateRef Sword = nullptr;
    fc::Ref<InsectBotSpecial> spcScript;
    bool TestSpawn = false;   // working field, not used by the behaviour
    void becameActive() override;
    void frameUpdate() override;
};
