#include "battle/GoImageForPartner.h"

void GoImageForPartner::created() {}
void GoImageForPartner::frameUpdate() {}
