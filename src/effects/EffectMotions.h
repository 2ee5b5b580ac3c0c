// Simple motions of effect objects, and the spawners that create their effect each time their
// object is shown.
//
//   fly                 moves along its own axes by (0, 0, -0.4) every frame (per frame, not per second)
//   UvScroll            scrolls its material's "_MainTex" offset with game time
//   BlowingUpParticles  shrinks its width from 0 to -1 (mirrored) at 0.8 per second
//   BreathRelease       no behaviour
//   IronChestSpawner, DragonBreath   one template as a child on each activation
#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Render.h"
#include "platform/Templates.h"

class fly : public fc::Component {
public:
    void frameUpdate() override;
};

class UvScroll : public fc::Component {
public:
    float scrollSpeed_u = 0.5f;   // texture widths per second of game time
    float scrollSpeed_v = 0.5f;
    fc::Ref<fc::MeshRenderer> rend;   // its renderer, looked up before the first frame
    void beforeFirstFrame() override;
    void frameUpdate() override;
};

class BlowingUpParticles : public fc::Component {
public:
    fc::Ref<fc::GameObject> matTrans;   // its own object
    float reducedScale = 0;             // width scale; 0 on each activation, down to -1
    void becameActive() override;
    void frameUpdate() override;
};

class BreathRelease : public fc::Component {};

class IronChestSpawner : public fc::Component {
public:
    fc::TemplateRef whatToSpawn = nullptr;
    void becameActive() override;
};

class DragonBreath : public fc::Component {
public:
    fc::TemplateRef Breath = nullptr;
    void becameActive() override;
};
