/*
 * Checks that structs survive a trip through XML text and that unusable text is refused as a
 * whole. Each record type gives its root element name in kXmlName and its members in xmlFields(),
 * and the tests pass such records to toXml and readXml. The reader fills a record passed by
 * reference and returns a result that is true on success and otherwise carries a one-line error.
 * Several tests start from values the text does not contain, so a field wrongly skipped or wrongly
 * written shows in the comparison.
 */
#include "platform/XmlRecord.h"

#include <gtest/gtest.h>

#include <array>

namespace fc {
namespace {

// The error table further down spells out this root name and field name, so renaming either one
// breaks its rows.
struct SaveRecord {
    int charOpen = 0;
    static constexpr std::string_view kXmlName = "SaveState";
    static constexpr auto xmlFields() { return std::array{xmlField("charOpen", &SaveRecord::charOpen)}; }
};

struct MixedRecord {
    int count = 0;
    float speed = 0.0f;
    bool enabled = false;
    std::string label;
    static constexpr std::string_view kXmlName = "MixedRecord";
    static constexpr auto xmlFields() {
        // std::array deduces a single element type from its arguments, so xmlField has to return
        // the same type for an int, a float, a bool and a string member of one record.
        return std::array{xmlField("count", &MixedRecord::count), xmlField("speed", &MixedRecord::speed),
                          xmlField("enabled", &MixedRecord::enabled), xmlField("label", &MixedRecord::label)};
    }
    // Compares member by member with exact float equality, which is what lets the round trip
    // demand the very same bits of precision back.
    bool operator==(const MixedRecord&) const = default;
};

}   // namespace

TEST(XmlRecord, RoundTripKeepsEveryFieldExactly) {
    // The rows sit at the edges: both int limits (the lowest written as a subtraction because
    // 2147483648 does not fit an int), floats with no short exact decimal form, markup characters
    // that need escaping, and outer spaces that must survive in a string.
    const MixedRecord rows[] = {
        {0, 0.0f, false, ""},
        {-2147483647 - 1, 0.1f, true, "Fused <\"hero\"> & 'friend'"},
        {2147483647, -3.4028235e38f, false, "  spaced  "},
        {11, 1.0f / 3.0f, true, "ünïcode"},
    };
    for (const MixedRecord& row : rows) {
        SCOPED_TRACE(row.label);
        // Against the first row all four starting values differ, so a field the reader left alone
        // would fail there.
        MixedRecord back{99, 9.0f, true, "old"};
        XmlReadResult result = readXml(toXml(row), back);
        ASSERT_TRUE(result) << result.error();
        EXPECT_EQ(back, row);
    }
}

TEST(XmlRecord, WritesRootNamedAfterTheRecordWithOneChildPerField) {
    const std::string xml = toXml(SaveRecord{11});
    EXPECT_NE(xml.find("<SaveState>"), std::string::npos) << xml;
    EXPECT_NE(xml.find("<charOpen>11</charOpen>"), std::string::npos) << xml;
}

TEST(XmlRecord, ReadsDeclarationNamespacesAndWhitespace) {
    // The declaration claims utf-16 although the text is made of single-byte characters, so the
    // reader must not trust it. The default namespace must not disturb name matching, and the line
    // breaks around 11 must be trimmed.
    const char* text =
        "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n"
        "<SaveState xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"\n"
        "           xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" xmlns=\"urn:fuseclash\">\n"
        "  <charOpen>\n    11\n  </charOpen>\n"
        "</SaveState>\n";
    SaveRecord record;
    XmlReadResult result = readXml(text, record);
    ASSERT_TRUE(result) << result.error();
    EXPECT_EQ(record.charOpen, 11);
}

TEST(XmlRecord, BadInputFailsWithOneLineAndLeavesTheRecordAlone) {
    struct Row {
        const char* name;
        const char* text;
        const char* error;   // the message starts with this
    };
    // Names are case-sensitive ('charopen' counts as missing), and 2147483648 is one past the
    // largest int, so it must be refused and not wrapped.
    const Row rows[] = {
        {"empty", "", "SaveState: not readable XML"},
        {"not xml", "charOpen=11", "SaveState: not readable XML"},
        {"unclosed", "<SaveState><charOpen>11</charOpen>", "SaveState: not readable XML"},
        {"wrong root", "<Save><charOpen>11</charOpen></Save>",
         "SaveState: root element is 'Save', expected 'SaveState'"},
        {"two roots", "<SaveState><charOpen>1</charOpen></SaveState><SaveState/>",
         "SaveState: expected one root element, found 2"},
        {"missing field", "<SaveState><charopen>11</charopen></SaveState>", "SaveState: charOpen is missing"},
        {"not a number", "<SaveState><charOpen>eleven</charOpen></SaveState>",
         "SaveState: charOpen is 'eleven', expected a whole number"},
        {"fraction", "<SaveState><charOpen>1.5</charOpen></SaveState>",
         "SaveState: charOpen is '1.5', expected a whole number"},
        {"too big", "<SaveState><charOpen>2147483648</charOpen></SaveState>",
         "SaveState: charOpen is '2147483648', expected"},
        {"empty value", "<SaveState><charOpen/></SaveState>", "SaveState: charOpen is '', expected"},
        {"two signs", "<SaveState><charOpen>+-3</charOpen></SaveState>", "SaveState: charOpen is '+-3', expected"},
        {"trailing junk", "<SaveState><charOpen>11x</charOpen></SaveState>", "SaveState: charOpen is '11x', expected"},
        {"nested element", "<SaveState><charOpen><b>1</b></charOpen></SaveState>",
         "SaveState: charOpen holds an element"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // No row contains a 7, so any write to the record would be noticed.
        SaveRecord record{7};
        XmlReadResult result = readXml(row.text, record);
        EXPECT_FALSE(result);
        // Searching backwards from position 0 can match only at the very start, which makes this a
        // prefix test.
        EXPECT_EQ(result.error().rfind(row.error, 0), 0u) << result.error();
        EXPECT_EQ(result.error().find('\n'), std::string::npos);
        EXPECT_EQ(record.charOpen, 7);
    }
}

TEST(XmlRecord, LaterFieldFailureLeavesEarlierFieldsUnchanged) {
    MixedRecord record{5, 2.0f, true, "before"};
    const MixedRecord before = record;
    // The count of 9 is valid and comes before the bad speed, yet the record must still hold 5
    // afterwards: values may be stored only once every field has been read.
    XmlReadResult result =
        readXml("<MixedRecord><count>9</count><speed>nan</speed><enabled>false</enabled><label>x</label></MixedRecord>",
                record);
    EXPECT_FALSE(result);
    EXPECT_EQ(result.error(), "MixedRecord: speed is 'nan', expected a finite number");
    EXPECT_EQ(record, before);
}

TEST(XmlRecord, AcceptsSignsAndBothBooleanSpellings) {
    struct Row {
        const char* text;
        int count;
        bool enabled;
    };
    // Each text is split at the bar into count and enabled: " 3 |false" gives " 3 ", read as 3
    // despite the spaces, and "false".
    const Row rows[] = {{"+12|1", 12, true}, {"-12|0", -12, false}, {"0|true", 0, true}, {" 3 |false", 3, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        std::string t = row.text;
        auto bar = t.find('|');
        MixedRecord record;
        XmlReadResult result =
            readXml("<MixedRecord><count>" + t.substr(0, bar) + "</count><speed>1e2</speed><enabled>" +
                        t.substr(bar + 1) + "</enabled><label/></MixedRecord>",
                    record);
        ASSERT_TRUE(result) << result.error();
        EXPECT_EQ(record.count, row.count);
        EXPECT_EQ(record.enabled, row.enabled);
        EXPECT_EQ(record.speed, 100.0f);
    }
}

}   // namespace fc
