// The selection hub's requests and what it tells the screens and spawners (the dummies on the
// stage, the fusion on offer, the counted presses). `SelectionCamScript` derives from it, so
// `SelectionCamScript::destroyDummy` reads the same; a reader below the selection includes only
// this.
#pragma once
#include <string>

#include "platform/ClassWide.h"
#include "platform/Render.h"
#include "platform/Templates.h"

struct SelectionCamScriptFields {
    // with their program-start values
    static inline fc::ClassWide<fc::MaterialRef> lightMat{nullptr};     // the glow in use; newMat on entry
    static inline fc::ClassWide<bool> destroyDummy{false};              // while set, both dummies remove themselves
    static inline fc::ClassWide<bool> destroyJustPartnerDummy{false};   // while set, the partner dummy removes itself
    static inline fc::ClassWide<bool> mainCharSpawned{false};           // the main dummy is on the stage (its spawner)
    static inline fc::ClassWide<bool> partnerCharSpawned{false};     // the partner dummy is on the stage (its spawner)
    static inline fc::ClassWide<bool> mainCharPlaced{false};         // Container1 has arrived
    static inline fc::ClassWide<bool> DeactivateViewer{false};       // request: close the gallery
    static inline fc::ClassWide<bool> restartPlayerPicking{false};   // request: empty the stage for a new pick
    static inline fc::ClassWide<std::string> fusedImage{};           // picture of the fused character on offer
    static inline fc::ClassWide<fc::TemplateRef> FusionedChar{nullptr};   // template of the fused character on offer
    static inline fc::ClassWide<bool> goToEnemySelectScreenTrue{false};   // request: show the mission button
    static inline fc::ClassWide<bool> resetPartnerCharPick{false};    // request: the partner goes, Container2 resets
    static inline fc::ClassWide<bool> resetPartnerCharPick2{false};   // the same, and the partner draw restarts
    static inline fc::ClassWide<bool> forceFusion{false};             // request: carry out the offered fusion
    static inline fc::ClassWide<int> numberOfTouches{0};              // counted presses; 1 on entry
};
