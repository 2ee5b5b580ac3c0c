// The gallery panel's unlock flags: which gallery characters are open in this run. Each time the
// panel is shown, the buttons of the open characters become usable.
#pragma once
#include "platform/ClassWide.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Log.h"
#include "platform/Ui.h"
#include "signals/OpenedCharScriptFields.h"

class OpenedCharScript : public fc::Component, public OpenedCharScriptFields {
public:
    // button i opens gallery character i; it starts non-interactable
    fc::Ref<fc::Button> galeryButton1, galeryButton2, galeryButton3, galeryButton4, galeryButton5;
    fc::Ref<fc::Button> galeryButton6, galeryButton7, galeryButton8, galeryButton9, galeryButton10;
    fc::Ref<fc::Button> galeryButton11, galeryButton12, galeryButton13, galeryButton14, galeryButton15;
    fc::Ref<fc::Button> galeryButton16, galeryButton17, galeryButton18, galeryButton19, galeryButton20;
    fc::Ref<fc::Button> galeryButton21, galeryButton22, galeryButton23, galeryButton24, galeryButton25;

    static constexpr int kGalleryCount = 25;

    // galeryButton i, for i from 1 to 25.
    [[nodiscard]] fc::Ref<fc::Button>& galeryButton(int i);

    void becameActive() override;
    // Makes the button of every open character interactable; never makes one non-interactable.
    void checkOpenedOnLoad();

    // Registers the operations keyed moments call by name (content::registerOperations() calls it).
    static void addOperations();
};
