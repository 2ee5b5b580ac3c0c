// Marks the shield panel; it has no behaviour of its own.
#pragma once
#include "platform/Component.h"

class ShieldPanelScript : public fc::Component {};
