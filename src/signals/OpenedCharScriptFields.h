// Which gallery characters are open in this run. `OpenedCharScript` derives from it, so
// `OpenedCharScript::OpenChar1` reads the same; an unlock sets them through this header.
#pragma once
#include "platform/ClassWide.h"
#include "platform/Log.h"

struct OpenedCharScriptFields {
    static inline fc::ClassWide<bool> OpenChar1{false};   // FireJack's gallery entry is open
    static inline fc::ClassWide<bool> OpenChar2{false};
    static inline fc::ClassWide<bool> OpenChar3{false};
    static inline fc::ClassWide<bool> OpenChar4{false};
    static inline fc::ClassWide<bool> OpenChar5{false};
    static inline fc::ClassWide<bool> OpenChar6{false};
    static inline fc::ClassWide<bool> OpenChar7{false};
    static inline fc::ClassWide<bool> OpenChar8{false};
    static inline fc::ClassWide<bool> OpenChar9{false};
    static inline fc::ClassWide<bool> OpenChar10{false};
    static inline fc::ClassWide<bool> OpenChar11{false};
    static inline fc::ClassWide<bool> OpenChar12{false};
    static inline fc::ClassWide<bool> OpenChar13{false};
    static inline fc::ClassWide<bool> OpenChar14{false};
    static inline fc::ClassWide<bool> OpenChar15{false};
    static inline fc::ClassWide<bool> OpenChar16{false};
    static inline fc::ClassWide<bool> OpenChar17{false};
    static inline fc::ClassWide<bool> OpenChar18{false};
    static inline fc::ClassWide<bool> OpenChar19{false};
    static inline fc::ClassWide<bool> OpenChar20{false};
    static inline fc::ClassWide<bool> OpenChar21{false};
    static inline fc::ClassWide<bool> OpenChar22{false};
    static inline fc::ClassWide<bool> OpenChar23{false};
    static inline fc::ClassWide<bool> OpenChar24{false};
    static inline fc::ClassWide<bool> OpenChar25{false};

    // OpenChar i, for i from 1 to 25; another number is a fault told in `log`.
    [[nodiscard]] static fc::ClassWide<bool>& openChar(int i, fc::Log& log);
};
