// Fuzzes the save record reader: any text the device's store may hold. A record that reads must
// write back and read again to the same value; one that does not read must leave the target alone.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app/SaveState.h"
#include "platform/XmlRecord.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    SaveState state;
    state.charOpen = 12345;
    if (!fc::readXml(text, state)) {
        if (state.charOpen != 12345) std::abort();   // a failed read changed the record
        return 0;
    }
    SaveState again;
    if (!fc::readXml(fc::toXml(state), again) || again.charOpen != state.charOpen) std::abort();
    return 0;
}
