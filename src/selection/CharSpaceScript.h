// The shared state of hero selection and the pick scan. The screens write the picks and raise
// `updateChar`; on its next frame this component resolves the picks into the character templates
// the spawners instantiate (`mainChar`, `partnerChar`). Fused picks 15 to 34 have no template
// here: a fusion puts the fused template into `mainChar` itself, and the scan leaves it there.
// Every class-wide field lives for the whole run and is never saved.
#pragma once
#include "platform/ClassWide.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Sequence.h"
#include "platform/Templates.h"
#include "signals/SelectionPicks.h"

class CharSpaceScript : public fc::Component, public SelectionPicks {
public:
    // templates by pick number (scene data)
    fc::TemplateRef Char0 = nullptr;   // the fallback partner (partner pick 0 or below)
    fc::TemplateRef Char1 = nullptr;   // base heroes 1..7
    fc::TemplateRef Char2 = nullptr;
    fc::TemplateRef Char3 = nullptr;
    fc::TemplateRef Char4 = nullptr;
    fc::TemplateRef Char5 = nullptr;
    fc::TemplateRef Char6 = nullptr;
    fc::TemplateRef Char7 = nullptr;
    fc::TemplateRef Char8 = nullptr;         // the fusion partner
    fc::TemplateRef Char9 = nullptr;         // the upgrade partner
    fc::TemplateRef Char10 = nullptr;        // FireJack
    fc::TemplateRef Char11 = nullptr;        // DogBotPlus
    fc::TemplateRef Char12 = nullptr;        // GundartPlus
    fc::TemplateRef Char13 = nullptr;        // parkerPlus
    fc::TemplateRef Char14 = nullptr;        // IronJetPlus
    fc::TemplateRef godModeChar = nullptr;   // the test template
    bool charTest = false;                   // while true the main hero is always `godModeChar`

    // the picks and what follows from them: SelectionPicks

    void becameActive() override;
    void frameUpdate() override;

    // The template this component holds for `pick`: picks 0..14, none for any other.
    [[nodiscard]] fc::TemplateRef templateOfPick(int pick) const;

private:
    fc::Sequence scanSequence();
    fc::Sequence unlockCheck();
};
