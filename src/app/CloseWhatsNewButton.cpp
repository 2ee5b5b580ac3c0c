/*
 * Deactivates the NewNotif panel when closeThisMap runs, and registers that method as a named
 * operation.
 */
#include "app/CloseWhatsNewButton.h"

#include "platform/Operations.h"

void CloseWhatsNewButton::closeThisMap() { NewNotif->setActive(false); }

void CloseWhatsNewButton::addOperations() {
    fc::addOperations<CloseWhatsNewButton>({
        {"closeThisMap", &CloseWhatsNewButton::closeThisMap},
    });
}
