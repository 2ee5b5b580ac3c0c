// The gallery panel's unlock flags: which gallery characters are open in this run. Each time the
// panel is shown, the buttons of the open characters become usable.
#pragma once
#include "platform/ClassWide.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Log.h"
#include "platform/Ui.h"

class OpenedCharScript : public fc::Component {
public:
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

    // button i opens gallery character i; it starts non-interactable
    fc::Ref<fc::Button> galeryButton1, galeryButton2, galeryButton3, galeryButton4, galeryButton5;
    fc::Ref<fc::Button> galeryButton6, galeryButton7, galeryButton8, galeryButton9, galeryButton10;
    fc::Ref<fc::Button> galeryButton11, galeryButton12, galeryButton13, galeryButton14, galeryButton15;
    fc::Ref<fc::Button> galeryButton16, galeryButton17, galeryButton18, galeryButton19, galeryButton20;
    fc::Ref<fc::Button> galeryButton21, galeryButton22, galeryButton23, galeryButton24, galeryButton25;

    static constexpr int kGalleryCount = 25;

    // OpenChar i, for i from 1 to 25; another number is a fault told in `log`.
    [[nodiscard]] static fc::ClassWide<bool>& openChar(int i, fc::Log& log);
    // galeryButton i, for i from 1 to 25.
    [[nodiscard]] fc::Ref<fc::Button>& galeryButton(int i);

    void becameActive() override;
    // Makes the button of every open character interactable; never makes one non-interactable.
    void checkOpenedOnLoad();

    // Registers the operations keyed moments call by name (content::registerOperations() calls it).
    static void addOperations();
};
