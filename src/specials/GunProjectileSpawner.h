// On each gun of the iron special move: each request of the special move fires two shots from
// this gun, 0.1 second apart; the second shot consumes the request, so a request raised while a
// double shot is under way is not doubled.
#pragma once
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Sequence.h"
#include "platform/Templates.h"

class IronSpecial;

class GunProjectileSpawner : public fc::Component {
public:
    fc::TemplateRef whatToSpawn = nullptr;    // the shot (scene data)
    bool isLeft = false;                      // the left gun (scene data)
    fc::Ref<IronSpecial> ironSpecialScript;   // the special move among its parents
    fc::Quat Rot{1, 0, 0, 0};                 // working fields, not used by the behaviour
    fc::Vec3 Pos{0, 0, 0};
    int projectileCount = 0;   // 1 while a double shot is under way

    // lifecycle
    void becameActive() override;
    void frameUpdate() override;

private:
    fc::Sequence secondShot();
    void shoot();
};
