/*
 * Finds the SpawnerViewer on activation, then sets both buttons every frame by whether its
 * currentCharRotator is empty.
 */
#include "viewer/CheckifRotatorIsNull.h"

#include "viewer/SpawnerViewer.h"

void CheckifRotatorIsNull::becameActive() { theScript = ViewerContainer->getComponent<SpawnerViewer>(); }

void CheckifRotatorIsNull::frameUpdate() {
    const bool shown = !theScript->currentCharRotator.isEmpty();
    leftTurnButton->setActive(shown);
    rightTurnButton->setActive(shown);
}
