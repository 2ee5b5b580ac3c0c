#include "collection/ImageScalingIn.h"

void ImageScalingIn::beforeFirstFrame() {}
void ImageScalingIn::frameUpdate() {}
