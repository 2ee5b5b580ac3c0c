#include "staging/TestShake.h"

void TestShake::becameActive() {}
void TestShake::frameUpdate() {}
void TestShake::becameInactive() {}
