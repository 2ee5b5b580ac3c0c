#include "app/TimedInstruction.h"

void TimedInstruction::frameUpdate() {}
