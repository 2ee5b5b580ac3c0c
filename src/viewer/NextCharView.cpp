/*
 * Turns pages by activating the neighbour before deactivating thisPage; both methods are also
 * registered as operations under their own names.
 */
#include "viewer/NextCharView.h"

#include "platform/Operations.h"

void NextCharView::GonextPage() {
    nextPage->setActive(true);
    thisPage->setActive(false);
}

void NextCharView::GoprevPage() {
    prevPage->setActive(true);
    thisPage->setActive(false);
}

void NextCharView::addOperations() {
    fc::addOperations<NextCharView>({
        {"GonextPage", &NextCharView::GonextPage},
        {"GoprevPage", &NextCharView::GoprevPage},
    });
}
