#include "app/UpdateButtonScript.h"

#include "platform/Operations.h"

static const fc::OperationTable<UpdateButtonScript> kOperations{
    {"closeButton", &UpdateButtonScript::closeButton},
};

void UpdateButtonScript::closeButton() { notification1->setActive(true); }
