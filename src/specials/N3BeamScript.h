// N3Special's held beam.
#pragma once
#include "specials/HeldBeam.h"

class N3BeamScript : public HeldBeam {};
