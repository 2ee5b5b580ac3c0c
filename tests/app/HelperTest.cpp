// Records to XML text and back: the stored form of the save record, and what the reader accepts.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "app/Helper.h"
#include "app/SaveState.h"

namespace helpertest {

TEST(Helper, SaveRecordIsOneRootWithOneDecimalChild) {
    SaveState s;
    s.charOpen = 11;
    const std::string text = Helper::Serialize(s);
    // The elements are searched for as parts of the text, so a declaration or whitespace around
    // them does not matter.
    EXPECT_NE(text.find("<SaveState>"), std::string::npos) << text;
    EXPECT_NE(text.find("<charOpen>11</charOpen>"), std::string::npos) << text;
}

TEST(Helper, EveryValueSurvivesTheRoundTrip) {
    // The limits matter for the sign: INT_MIN is -2147483648, one more in size than INT_MAX, so
    // reading the digits as a positive int first would overflow.
    for (int value : {0, 1, 11, 1 << 25, INT_MAX, INT_MIN, INT_MIN + 1, -1}) {
        SCOPED_TRACE(value);
        SaveState s;
        s.charOpen = value;
        auto back = Helper::Deserialize<SaveState>(Helper::Serialize(s));
        ASSERT_TRUE(back);
        EXPECT_EQ(back->charOpen, value);
    }
}

TEST(Helper, ReaderIgnoresDeclarationNamespacesAndWhitespace) {
    // After the bare record, the rows add a declaration, then namespace attributes with line
    // breaks, then a default namespace with spaces around the number; each still reads as 11.
    const char* rows[] = {
        "<SaveState><charOpen>11</charOpen></SaveState>",
        "<?xml version=\"1.0\" encoding=\"utf-8\"?><SaveState><charOpen>11</charOpen></SaveState>",
        ("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<SaveState "
         "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
         "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\r\n  <charOpen>11</charOpen>\r\n</SaveState>\r\n"),
        "\n  <SaveState xmlns=\"urn:x\">\n\t<charOpen> 11 </charOpen>\n</SaveState>",
    };
    for (const char* text : rows) {
        SCOPED_TRACE(text);
        std::string problem;
        auto s = Helper::Deserialize<SaveState>(text, &problem);
        ASSERT_TRUE(s) << problem;
        EXPECT_EQ(s->charOpen, 11);
    }
}

TEST(Helper, TextThatHoldsNoRecordGivesNoneAndSaysWhy) {
    struct Row {
        const char* text;
        const char* says;   // part of the problem line
    };
    // Each row breaks one rule: the text parses as XML, the root is SaveState, charOpen is there,
    // and it holds a plain int. 2147483648 is INT_MAX + 1, so it is refused rather than wrapped
    // round.
    const Row rows[] = {
        {"", "not readable XML"},
        {"<SaveState><charOpen>11</charOpen>", "not readable XML"},
        {"<Save><charOpen>11</charOpen></Save>", "root element is 'Save'"},
        {"<SaveState></SaveState>", "charOpen is missing"},
        {"<SaveState><charOpen>1.5</charOpen></SaveState>", "whole number"},
        {"<SaveState><charOpen>2147483648</charOpen></SaveState>", "whole number"},
        {"<SaveState><charOpen><b/></charOpen></SaveState>", "holds an element"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        std::string problem;
        // Deserialize returns an empty result for such text, and the reason goes to the optional
        // second argument.
        EXPECT_FALSE(Helper::Deserialize<SaveState>(row.text, &problem));
        EXPECT_NE(problem.find(row.says), std::string::npos) << problem;
        EXPECT_EQ(problem.find('\n'), std::string::npos) << "one line";
    }
}

}   // namespace helpertest
