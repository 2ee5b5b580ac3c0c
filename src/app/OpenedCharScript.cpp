/*
 * Lets gallery code work by number, 1 to 25, although each flag and button is a separately named
 * member. Two tables, one of flag addresses and one of button members, turn a number into its
 * member, and both accessors share one range check. The flags are class-wide, so the save manager
 * can set them through openChar without a panel; a panel copies them to its own buttons when it
 * becomes active.
 */
#include "app/OpenedCharScript.h"

#include <array>

#include "platform/Log.h"
#include "platform/Operations.h"
#include "platform/World.h"

namespace {

using Flag = fc::ClassWide<bool>;

const std::array<Flag*, OpenedCharScript::kGalleryCount>& flags() {
    using O = OpenedCharScript;
    // Position decides the number: entry 0 is character 1, entry 24 character 25. A dropped entry
    // would still compile and leave a null pointer at the end.
    static const std::array<Flag*, O::kGalleryCount> all{
        &O::OpenChar1,  &O::OpenChar2,  &O::OpenChar3,  &O::OpenChar4,  &O::OpenChar5,  &O::OpenChar6,  &O::OpenChar7,
        &O::OpenChar8,  &O::OpenChar9,  &O::OpenChar10, &O::OpenChar11, &O::OpenChar12, &O::OpenChar13, &O::OpenChar14,
        &O::OpenChar15, &O::OpenChar16, &O::OpenChar17, &O::OpenChar18, &O::OpenChar19, &O::OpenChar20, &O::OpenChar21,
        &O::OpenChar22, &O::OpenChar23, &O::OpenChar24, &O::OpenChar25,
    };
    return all;
}

using ButtonField = fc::Ref<fc::Button> OpenedCharScript::*;
constexpr std::array<ButtonField, OpenedCharScript::kGalleryCount> kButtons{
    &OpenedCharScript::galeryButton1,  &OpenedCharScript::galeryButton2,  &OpenedCharScript::galeryButton3,
    &OpenedCharScript::galeryButton4,  &OpenedCharScript::galeryButton5,  &OpenedCharScript::galeryButton6,
    &OpenedCharScript::galeryButton7,  &OpenedCharScript::galeryButton8,  &OpenedCharScript::galeryButton9,
    &OpenedCharScript::galeryButton10, &OpenedCharScript::galeryButton11, &OpenedCharScript::galeryButton12,
    &OpenedCharScript::galeryButton13, &OpenedCharScript::galeryButton14, &OpenedCharScript::galeryButton15,
    &OpenedCharScript::galeryButton16, &OpenedCharScript::galeryButton17, &OpenedCharScript::galeryButton18,
    &OpenedCharScript::galeryButton19, &OpenedCharScript::galeryButton20, &OpenedCharScript::galeryButton21,
    &OpenedCharScript::galeryButton22, &OpenedCharScript::galeryButton23, &OpenedCharScript::galeryButton24,
    &OpenedCharScript::galeryButton25,
};

// A number outside 1..25 is a fault of the caller; it is answered with a stand-in.
int checked(int i, fc::Log& log) {
    if (i >= 1 && i <= OpenedCharScript::kGalleryCount) return i;
    log.contentFault("gallery number " + std::to_string(i) + " is outside 1 to 25");
    // Zero can mark a bad number because valid ones start at 1.
    return 0;
}

}   // namespace

fc::ClassWide<bool>& OpenedCharScriptFields::openChar(int i, fc::Log& log) {
    // Static, so the returned reference outlives the call; a write through a bad number lands here
    // and changes no character.
    static Flag standIn{false};
    const int n = checked(i, log);
    return n ? *flags()[n - 1] : standIn;
}

fc::Ref<fc::Button>& OpenedCharScript::galeryButton(int i) {
    static fc::Ref<fc::Button> standIn;
    const int n = checked(i, world().log());
    // The table holds member pointers, not buttons, so this picks the field of this particular
    // panel.
    return n ? this->*kButtons[n - 1] : standIn;
}

void OpenedCharScript::becameActive() { checkOpenedOnLoad(); }

// A flag set while the panel is already showing reaches its button only when this runs again.
void OpenedCharScript::checkOpenedOnLoad() {
    for (int i = 1; i <= kGalleryCount; ++i)
        if (openChar(i, world().log())) galeryButton(i)->interactable = true;
}

void OpenedCharScript::addOperations() {
    fc::addOperations<OpenedCharScript>({
        {"checkOpenedOnLoad", &OpenedCharScript::checkOpenedOnLoad},
    });
}
