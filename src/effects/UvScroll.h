// Scrolls its material's "_MainTex" offset with game time.
#pragma once
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Render.h"

class UvScroll : public fc::Component {
public:
    float scrollSpeed_u = 0.5f;   // texture widths per second of game time
    float scrollSpeed_v = 0.5f;
    fc::Ref<fc::MeshRenderer> rend;   // its renderer, looked up before the first frame
    void beforeFirstFrame() override;
    void frameUpdate() override;
};
