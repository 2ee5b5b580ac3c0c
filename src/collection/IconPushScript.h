// An icon picture inside a character template. Whenever its character takes a new role it
// publishes its picture as the icon of that role (hero, partner, enemy, waiting enemy), and once
// more a second later, when the role has surely been learned; the main hero's dummy counts as
// the hero then.
#pragma once
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Sequence.h"
#include "platform/Ui.h"

class PlayerScript;

class IconPushScript : public fc::Component {
public:
    static constexpr float kSecondPush = 1.0f;   // seconds after a change of role

    void becameActive() override;
    void frameUpdate() override;

private:
    void findParts();
    void push(bool dummyAsHero);
    fc::Sequence pushAgain();

    fc::Ref<PlayerScript> Status;   // the fighter controller among the parents
    fc::Ref<fc::Image> thisImage;
    int currentStatus = 20;   // the role last pushed
};
