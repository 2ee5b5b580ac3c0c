#include "battle/AssistScreenImage.h"

void AssistScreenImage::becameActive() {}
void AssistScreenImage::becameInactive() {}
