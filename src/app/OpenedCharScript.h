// The gallery panel's unlock flags: which gallery characters are open in this run.
#pragma once
#include "platform/ClassWide.h"
#include "platform/Component.h"

class OpenedCharScript : public fc::Component {
public:
    static inline fc::ClassWide<bool> OpenChar1{false};   // FireJack's gallery entry is open
};
