// Plain records to XML text and back, for any record that lists its fields (see XmlRecord.h).
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/XmlRecord.h"

class Helper {
public:
    Helper() = delete;

    template <fc::XmlRecordType T>
    [[nodiscard]] static std::string Serialize(const T& toSerialize) {
        return fc::toXml(toSerialize);
    }

    // The record the text holds, or nothing when it holds none; `problem`, when given, then
    // receives one line saying what was wrong with the text.
    template <fc::XmlRecordType T>
    [[nodiscard]] static std::optional<T> Deserialize(std::string_view toDeserialize, std::string* problem = nullptr) {
        T record{};
        fc::XmlReadResult result = fc::readXml(toDeserialize, record);
        if (result) return record;
        if (problem) *problem = result.error();
        return std::nullopt;
    }
};
