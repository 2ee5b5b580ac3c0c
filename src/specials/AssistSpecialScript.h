// The assist of a partner that does not attack in a double special: its hit does nothing, its end
// heals the player by 500 (with the heal glow over the main hero) and starts the main hero's
// special, as a partner's special hands over. Driven by the partner's "Special" clip.
#pragma once
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Sequence.h"
#include "platform/Templates.h"

class AuraScript;
class CharStatusScript;

class AssistSpecialScript : public fc::Component {
public:
    fc::TemplateRef Aura = nullptr;       // the assist aura (scene data)
    int statusNumber = 0;                 // role of this fighter; 0 until found
    fc::Ref<CharStatusScript> IDnumber;   // the container's role holder
    fc::Ref<AuraScript> auracontrol;      // the spawned aura

    // lifecycle
    void frameUpdate() override;

    // Registers the operations keyed moments call by name (content::registerOperations() calls it).
    static void addOperations();

    // keyed moments
    void AuraOn();
    void AuraOff();
    void SpecialHit();
    void SpecialEnd();
    void Revive();

private:
    fc::Sequence killAuraSoon();
};
