// Plain records written and read as XML: the root element is named after the record, with one
// child element per field holding its value as text.
//
// A record lists its public fields once:
//
//     struct SaveState {
//         int charOpen = 0;
//         static constexpr std::string_view kXmlName = "SaveState";
//         static constexpr auto xmlFields() { return std::array{fc::xmlField("charOpen", &SaveState::charOpen)}; }
//     };
//
// Fields may be int, float, bool or std::string. Reading checks everything before it changes
// anything: a record that fails to read is left exactly as it was.
#pragma once
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace fc {

template <class Record>
struct XmlField {
    std::string_view name;
    std::variant<int Record::*, float Record::*, bool Record::*, std::string Record::*> member;
};

template <class Record, class T>
constexpr XmlField<Record> xmlField(std::string_view name, T Record::*member) {
    return {name, member};
}

template <class R>
concept XmlRecordType = requires {
    { R::kXmlName } -> std::convertible_to<std::string_view>;
    R::xmlFields();
};

// The outcome of a read: ok, or one line saying what was wrong.
class XmlReadResult {
public:
    static XmlReadResult success() { return XmlReadResult(); }
    static XmlReadResult failure(std::string message) {
        XmlReadResult r;
        r.ok_ = false;
        r.error_ = std::move(message);
        return r;
    }
    [[nodiscard]] bool ok() const { return ok_; }
    explicit operator bool() const { return ok_; }
    [[nodiscard]] const std::string& error() const { return error_; }

private:
    bool ok_ = true;
    std::string error_;
};

// The type-erased form the reader and writer work on.
using XmlValueRef = std::variant<int*, float*, bool*, std::string*>;
struct XmlFieldRef {
    std::string_view name;
    XmlValueRef value;
};
[[nodiscard]] std::string writeXmlFields(std::string_view root, std::span<const XmlFieldRef> fields);
[[nodiscard]] XmlReadResult readXmlFields(std::string_view text, std::string_view root,
                                          std::span<const XmlFieldRef> fields);

template <XmlRecordType R>
std::vector<XmlFieldRef> xmlFieldRefs(R& record) {
    std::vector<XmlFieldRef> refs;
    for (const auto& field : R::xmlFields())
        std::visit([&](auto member) { refs.push_back({field.name, &(record.*member)}); }, field.member);
    return refs;
}

template <XmlRecordType R>
[[nodiscard]] std::string toXml(const R& record) {
    R copy = record;   // the refs point at fields they could write; writing only reads them
    return writeXmlFields(R::kXmlName, xmlFieldRefs(copy));
}

// Reads the text into a copy and hands it over only when every field read cleanly.
template <XmlRecordType R>
[[nodiscard]] XmlReadResult readXml(std::string_view text, R& target) {
    R copy = target;
    XmlReadResult result = readXmlFields(text, R::kXmlName, xmlFieldRefs(copy));
    if (result) target = std::move(copy);
    return result;
}

}   // namespace fc
