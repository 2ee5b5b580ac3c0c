// The update notice's date rule on pinned dates.
#include <gtest/gtest.h>

#include "TestWorld.h"
#include "app/DATE.h"
#include "platform/Clock.h"

namespace datetest {

class DATE : public WorldTest {};

TEST_F(DATE, UpdateButtonShowsFromTheTargetMonthAndInEveryLaterYear) {
    // The button is hidden on 31 January 2022 and shown on the next day; 1 December 2021 shows it
    // as well, while January 2021 and March 2020 do not.
    struct Row {
        fc::Date date;
        bool shown;
    } rows[] = {{{31, 1, 2022}, false}, {{1, 2, 2022}, true},   {{15, 1, 2023}, true},
                {{15, 1, 2021}, false}, {{20, 3, 2020}, false}, {{1, 12, 2021}, true}};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.date.day << "." << r.date.month << "." << r.date.year);
        world = std::make_unique<fc::World>();
        // The date is pinned before begin(), and the button is read without running a frame, so
        // the notice decides at start-up. The button starts inactive, so a shown one was switched
        // on by the notice.
        ASSERT_TRUE(world->clock().setFixedDate(r.date));
        fc::GameObject& text = world->createObject("Text");
        text.addComponent<fc::TextLabel>();
        fc::GameObject& button = world->createObject("UpdateButton");
        button.setActive(false);
        auto& notice = world->createObject("Notice").addComponent<::DATE>();
        notice.textToChange = &text;
        notice.updateButton = &button;
        world->begin();
        EXPECT_EQ(button.activeSelf(), r.shown);
    }
    expectNoContentFaults();
}

}   // namespace datetest
