// The update notice: shows the update button from a given month on, and in every later year.
// It re-reads the device's date each time it becomes active and never hides the button.
#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Ui.h"

class DATE : public fc::Component {
public:
    fc::Ref<fc::GameObject> textToChange;   // a text object
    fc::Ref<fc::TextLabel> timeText;        // its text widget, looked up at creation; never written
    int TargetMonth = 2;                    // 1..12: the button shows from this month on
    int YearNow = 2022;                     // in any later year the button shows
    fc::Ref<fc::GameObject> updateButton;   // inactive until the date rule shows it

    static constexpr int kFirstYear = 2021;   // the month rule holds from this year on

    void created() override;
    void becameActive() override;
};
