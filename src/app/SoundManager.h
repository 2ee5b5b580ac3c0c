// The sound manager: plays a sound when its request flag and SoundPlay are raised.
#pragma once
#include "platform/ClassWide.h"
#include "platform/Component.h"

class SoundManager : public fc::Component {
public:
    // class-wide, with their program-start values
    static inline fc::ClassWide<bool> correctButtonOn{false}, wrongButtonOn{false};
    static inline fc::ClassWide<bool> SoundPlay{false};   // act on the raised sound requests
    static inline fc::ClassWide<bool> GetHit1On{false};   // a grunt from the one who was hit, 0.2 s later
    static inline fc::ClassWide<bool> PunchSound{false}, AhOn{false}, HowlOn{false};
};
