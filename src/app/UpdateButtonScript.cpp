/*
 * Shows the notice panel when closeButton runs, from a press or by its registered name.
 */
#include "app/UpdateButtonScript.h"

#include "platform/Operations.h"

void UpdateButtonScript::closeButton() { notification1->setActive(true); }

void UpdateButtonScript::addOperations() {
    fc::addOperations<UpdateButtonScript>({
        {"closeButton", &UpdateButtonScript::closeButton},
    });
}
