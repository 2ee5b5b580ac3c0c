// The pressed-button hint: while shown, the hinter bar shrinks to nothing and the ring around the
// button widens (four times as fast as it grows in height); hiding it puts both back.
#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"

class PusheButtonVisual : public fc::Component {
public:
    fc::Ref<fc::GameObject> hinter;   // the bar that shrinks
    fc::Ref<fc::GameObject> torus;    // the ring that widens
    float Speed = 0.2f;               // hinter width lost per second

    void created() override;
    void frameUpdate() override;
    void becameInactive() override;

private:
    fc::Ref<fc::GameObject> hinterTrans;   // whose transforms are scaled
    fc::Ref<fc::GameObject> torusTrans;
    float x = 1;    // the hinter's width
    float x2 = 1;   // the ring's width
    float y = 1;    // the ring's height
};
