/*
 * Compares the shared card name with the image's picture every frame, assigning only on a
 * difference.
 */
#include "selection/MapFusionImage.h"

#include <string>

#include "selection/CharSpaceScript.h"

void MapFusionImage::created() { thisImage = getComponent<fc::Image>(); }

void MapFusionImage::frameUpdate() {
    const std::string& card = CharSpaceScript::char1Card;
    if (thisImage->picture != card) thisImage->picture = card;
}
