/*
 * Holds the reset callbacks in a function-local static, so fields constructed during static
 * initialisation in other files find the list already built.
 */
#include "platform/ClassWide.h"

namespace fc {
namespace {
std::vector<std::function<void()>>& resets() {
    static std::vector<std::function<void()>> r;
    return r;
}
}   // namespace

void ClassWideRegistry::add(std::function<void()> reset) { resets().push_back(std::move(reset)); }
void ClassWideRegistry::resetAll() {
    for (auto& r : resets()) r();
}
std::size_t ClassWideRegistry::count() { return resets().size(); }

}   // namespace fc
