// A special's held beam.
#pragma once
#include "specials/HeldBeam.h"

class BeamScript : public HeldBeam {};
