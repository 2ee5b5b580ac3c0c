#include "app/CloseWhatsNewButton.h"

#include "platform/Operations.h"

static const fc::OperationTable<CloseWhatsNewButton> kOperations{
    {"closeThisMap", &CloseWhatsNewButton::closeThisMap},
};

void CloseWhatsNewButton::closeThisMap() { NewNotif->setActive(false); }
