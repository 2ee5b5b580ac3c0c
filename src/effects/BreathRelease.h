// Carried by the dragon's fire; no behaviour of its own.
#pragma once
#include "platform/Component.h"

class BreathRelease : public fc::Component {};
