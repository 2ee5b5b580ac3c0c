// Keeps its object at the position of another object.
#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"

class FollowingScript : public fc::Component {
public:
    fc::Ref<fc::GameObject> destination;   // the object to stand on

    void beforeFirstFrame() override;
    void frameUpdate() override;

private:
    fc::Ref<fc::GameObject> thisTransform;
};
