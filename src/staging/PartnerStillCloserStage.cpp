/*
 * Sets a class-wide flag while active, which StageSpawn reads every frame to place the stage.
 */
#include "staging/PartnerStillCloserStage.h"

#include "staging/StageSpawn.h"

void PartnerStillCloserStage::becameActive() { StageSpawn::moveStage = true; }

void PartnerStillCloserStage::becameInactive() { StageSpawn::moveStage = false; }
