#include "platform/Handle.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/Log.h"
#include "platform/World.h"

namespace fc {
namespace detail {
std::vector<Slot> gSlots;   // constant-initialised: usable before any dynamic initialiser runs
}   // namespace detail

namespace {
std::vector<std::uint32_t>& freeSlots() {
    static std::vector<std::uint32_t> f;
    return f;
}
}   // namespace

Tracked::Tracked() {
    auto& slots = detail::gSlots;
    auto& free = freeSlots();
    if (slots.empty()) slots.push_back(detail::Slot{});   // index 0: the empty reference
    if (!free.empty()) {
        index_ = free.back();
        free.pop_back();
    } else {
        index_ = static_cast<std::uint32_t>(slots.size());
        slots.push_back(detail::Slot{});
    }
    slots[index_].target = this;
    generation_ = slots[index_].generation;
}

Tracked::~Tracked() {
    detail::Slot& s = detail::gSlots[index_];
    s.target = nullptr;
    s.generation++;
    freeSlots().push_back(index_);
}

namespace detail {
void reportEmptyRef(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    const std::string what = std::string("a missing reference to a ") +
                             (status == 0 && name ? name.get() : type.name()) +
                             " was used; the call went to a stand-in";
    // A reference does not know the world it was made in; the one running is the one whose code
    // used it.
    if (World::exists()) World::current().log().contentFault(what);
    else std::fprintf(stderr, "content fault: %s\n", what.c_str());
}
}   // namespace detail

}   // namespace fc
