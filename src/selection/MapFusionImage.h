// The fusion map's picture of the main hero: always shows the card of the role-5 dummy.
#pragma once
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Ui.h"

class MapFusionImage : public fc::Component {
public:
    void created() override;
    void frameUpdate() override;

private:
    fc::Ref<fc::Image> thisImage;   // the image on its own object
};
