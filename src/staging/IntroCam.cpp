#include "staging/IntroCam.h"


void IntroCam::becameActive() {}
void IntroCam::IntroEND() {}
fc::Sequence IntroCam::EndWithSequence() { co_return; }
