// The gallery's name text: shows the name of the character on the turntable once the new
// character exists, whenever the turntable asks for it, and nothing once that character is gone.
#pragma once
#include "platform/ClassWide.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Sequence.h"
#include "platform/Ui.h"

class PlayerStat;

class NameChanger : public fc::Component {
public:
    fc::Ref<fc::GameObject> container;   // the object holding the shown character

    // class-wide, with their program-start values
    static inline fc::ClassWide<bool> findCharName{false};   // request: show the new character's name

    void created() override;
    void becameActive() override;
    void frameUpdate() override;

private:
    fc::Ref<PlayerStat> ThePlayerName;   // the shown character's statistics
    fc::Ref<fc::TextBlock> thisTMP;      // the text on this object

    void forgetGoneCharacter();
    fc::Sequence showName();
};
