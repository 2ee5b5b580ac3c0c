// The one record the game keeps on the device: which gallery characters are unlocked, a bit set
// in one 32-bit integer. Bit 0 is set by the very first save of an installation; bits 1 to 25
// are the gallery numbers 1 to 25; bits 26 to 31 mean nothing but are kept.
#pragma once
#include <array>
#include <string_view>

#include "platform/XmlRecord.h"

struct SaveState {
    int charOpen = 0;   // bit i (2 to the power i) set: character i is unlocked

    static constexpr std::string_view kXmlName = "SaveState";
    static constexpr auto xmlFields() { return std::array{fc::xmlField("charOpen", &SaveState::charOpen)}; }
};
