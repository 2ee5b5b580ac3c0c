#include "viewer/NextCharView.h"

#include "platform/Operations.h"

static const fc::OperationTable<NextCharView> kOperations{
    {"GonextPage", &NextCharView::GonextPage},
    {"GoprevPage", &NextCharView::GoprevPage},
};

void NextCharView::GonextPage() {
    nextPage->setActive(true);
    thisPage->setActive(false);
}

void NextCharView::GoprevPage() {
    prevPage->setActive(true);
    thisPage->setActive(false);
}
