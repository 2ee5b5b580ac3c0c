/*
 * Turns a list of named, typed field pointers into an XML document and back, so one pair of
 * functions serves every record type. Writing formats each value as text under a root element.
 * Reading parses the document, insists on a single root with the expected name, then takes the
 * fields in list order and stops at the first problem. Fields before that point have already been
 * written through their pointers, so a caller who needs all or nothing must pass pointers into a
 * copy.
 */
#include "platform/XmlRecord.h"

#include <charconv>
#include <cmath>
#include <pugixml.hpp>
#include <sstream>

namespace fc {
namespace {

constexpr std::size_t kQuoteLimit = 40;   // longer values are cut in messages

// A value as it may appear inside a one-line message: no line breaks, not too long.
std::string quoted(std::string_view text) {
    std::string out = "'";
    // The cast matters where char is signed: UTF-8 bytes from 0x80 up would otherwise count as
    // negative and turn into question marks.
    for (char c : text.substr(0, kQuoteLimit)) out += (static_cast<unsigned char>(c) < 0x20) ? '?' : c;
    if (text.size() > kQuoteLimit) out += "...";
    return out + "'";
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    auto first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

template <class T>
bool parseNumber(std::string_view text, T& out) {
    text = trimmed(text);
    // A leading plus is allowed, but only right before the digits.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        // from_chars takes a minus but no plus, so without this check "+-5" would be read as -5.
        if (text.empty() || text.front() == '-' || text.front() == '+') return false;
    }
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "12px" stops at the p and fails, as does "1.5" for an int.
    // `out` keeps its old value on every failure.
    if (ec != std::errc() || end != text.data() + text.size()) return false;
    // from_chars also accepts "inf" and "nan" for floats.
    if constexpr (std::is_floating_point_v<T>)
        if (!std::isfinite(value)) return false;
    out = value;
    return true;
}

// Reads one field's text into its value; on failure says what was expected.
std::string readValue(std::string_view text, const XmlValueRef& ref) {
    // One overload per pointer type in XmlValueRef; an empty string means success.
    struct Reader {
        std::string_view text;
        std::string operator()(int* v) const {
            return parseNumber(text, *v) ? "" : "expected a whole number from -2147483648 to 2147483647";
        }
        std::string operator()(float* v) const { return parseNumber(text, *v) ? "" : "expected a finite number"; }
        std::string operator()(bool* v) const {
            std::string_view t = trimmed(text);
            if (t == "true" || t == "1") *v = true;
            else if (t == "false" || t == "0") *v = false;
            else return "expected true or false";
            return "";
        }
        std::string operator()(std::string* v) const {
            // Strings are taken untrimmed, unlike numbers and flags.
            v->assign(text);
            return "";
        }
    };
    return std::visit(Reader{text}, ref);
}

std::string writeValue(const XmlValueRef& ref) {
    struct Writer {
        std::string operator()(int* v) const { return std::to_string(*v); }
        std::string operator()(float* v) const {
            // 32 characters hold any float in shortest form, such as -1.1754944e-38, so the
            // conversion cannot run out of room.
            char buffer[32];
            auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, *v);   // shortest exact form
            return std::string(buffer, end);
        }
        std::string operator()(bool* v) const { return *v ? "true" : "false"; }
        std::string operator()(std::string* v) const { return *v; }
    };
    return std::visit(Writer{}, ref);
}

}   // namespace

std::string writeXmlFields(std::string_view root, std::span<const XmlFieldRef> fields) {
    pugi::xml_document doc;
    auto decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "utf-8";
    auto rootNode = doc.append_child(std::string(root).c_str());
    for (const XmlFieldRef& field : fields)
        rootNode.append_child(std::string(field.name).c_str()).text().set(writeValue(field.value).c_str());
    std::ostringstream out;
    doc.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

XmlReadResult readXmlFields(std::string_view text, std::string_view root, std::span<const XmlFieldRef> fields) {
    const std::string prefix = std::string(root) + ": ";
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed)
        return XmlReadResult::failure(prefix + "not readable XML (" + parsed.description() + " at byte " +
                                      std::to_string(parsed.offset) + ")");

    pugi::xml_node rootNode;
    int roots = 0;
    // Counts every top-level element but keeps only the first; other node kinds never reach the
    // increment.
    for (pugi::xml_node node : doc.children())
        if (node.type() == pugi::node_element && roots++ == 0) rootNode = node;
    if (roots != 1) return XmlReadResult::failure(prefix + "expected one root element, found " + std::to_string(roots));
    if (root != rootNode.name())
        return XmlReadResult::failure(prefix + "root element is " + quoted(rootNode.name()) + ", expected " +
                                      quoted(root));

    // Attributes on the root (namespace declarations) and elements we don't know are ignored.
    for (const XmlFieldRef& field : fields) {
        // child() gives the first match, so a repeated element's later copies are ignored.
        pugi::xml_node node = rootNode.child(std::string(field.name).c_str());
        if (!node) return XmlReadResult::failure(prefix + std::string(field.name) + " is missing");
        // Text and CDATA pieces are joined in order: ab<![CDATA[<c]]> gives "ab<c". An empty
        // element gives "", which suits a string field but fails for a number or flag.
        std::string value;
        for (pugi::xml_node part : node.children()) {
            if (part.type() == pugi::node_element)
                return XmlReadResult::failure(prefix + std::string(field.name) + " holds an element, expected text");
            if (part.type() == pugi::node_pcdata || part.type() == pugi::node_cdata) value += part.value();
        }
        if (std::string problem = readValue(value, field.value); !problem.empty())
            return XmlReadResult::failure(prefix + std::string(field.name) + " is " + quoted(value) + ", " + problem);
    }
    return XmlReadResult::success();
}

}   // namespace fc
