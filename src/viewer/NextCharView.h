// On each page of the gallery's character buttons: the page buttons show the next or the
// previous page in this one's place.
#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"

class NextCharView : public fc::Component {
public:
    fc::Ref<fc::GameObject> nextPage;   // the page after this one (none on the last page)
    fc::Ref<fc::GameObject> prevPage;   // the page before this one (none on the first page)
    fc::Ref<fc::GameObject> thisPage;   // this page

    // Registers the operations keyed moments call by name (content::registerOperations() calls it).
    static void addOperations();

    // buttons
    void GonextPage();
    void GoprevPage();
};
