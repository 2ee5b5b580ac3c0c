// A marker component on the scene's event object; it has no fields and does nothing.
#pragma once
#include "platform/Component.h"

class EventMainScript : public fc::Component {};
