#include "platform/Handle.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/Log.h"

namespace fc {
namespace {
struct Slot {
    Tracked* target = nullptr;
    std::uint32_t generation = 1;
};
struct SlotTable {
    std::vector<Slot> slots{Slot{}};   // index 0 is the empty reference
    std::vector<std::uint32_t> free;
};
SlotTable& table() {
    static SlotTable t;
    return t;
}
}  // namespace

Tracked::Tracked() {
    SlotTable& t = table();
    if (!t.free.empty()) {
        index_ = t.free.back();
        t.free.pop_back();
    } else {
        index_ = static_cast<std::uint32_t>(t.slots.size());
        t.slots.push_back(Slot{});
    }
    t.slots[index_].target = this;
    generation_ = t.slots[index_].generation;
}

Tracked::~Tracked() {
    SlotTable& t = table();
    Slot& s = t.slots[index_];
    s.target = nullptr;
    s.generation++;
    t.free.push_back(index_);
}

namespace detail {
Tracked* lookupSlot(std::uint32_t index, std::uint32_t generation) {
    const SlotTable& t = table();
    if (index >= t.slots.size()) return nullptr;
    const Slot& s = t.slots[index];
    return s.generation == generation ? s.target : nullptr;
}

void reportEmptyRef(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    contentFault(std::string("a missing reference to a ") + (status == 0 && name ? name.get() : type.name()) +
                 " was used; the call went to a stand-in");
}
}  // namespace detail

}  // namespace fc
