// Shows `show` exactly while a special's class-wide flag is up: a show for a special whose flags
// nothing else reads (its object stays as it was while the flag stays).
#pragma once
#include "platform/ClassWide.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"

class ShowWhileFlag : public fc::Component {
public:
    const fc::ClassWide<bool>* flag = nullptr;
    fc::Ref<fc::GameObject> show;

    // lifecycle
    void frameUpdate() override;
};
