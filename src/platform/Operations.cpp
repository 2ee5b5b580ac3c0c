/*
 * Keeps one process-wide table from a component class and an operation name to a callable, which
 * add() fills and the other methods search. invoke() looks up the component's exact run-time
 * class, so an operation registered for a base class is not found on a derived one.
 */
#include "platform/Operations.h"

#include <map>

#include "platform/GameObject.h"

namespace fc {
namespace {
using Key = std::pair<std::type_index, std::string>;
struct KeyLess {
    using is_transparent = void;
    bool operator()(const Key& a, const Key& b) const { return a < b; }
    // Must order exactly as two full keys do; it lets a lookup go by string_view without building
    // a string.
    bool operator()(const Key& a, const std::pair<std::type_index, std::string_view>& b) const {
        return a.first < b.first || (a.first == b.first && std::string_view(a.second) < b.second);
    }
    bool operator()(const std::pair<std::type_index, std::string_view>& a, const Key& b) const {
        return a.first < b.first || (a.first == b.first && a.second < std::string_view(b.second));
    }
};
std::map<Key, Operations::Call, KeyLess>& table() {
    // Built on first use, so add() works even during static initialisation.
    static std::map<Key, Operations::Call, KeyLess> t;
    return t;
}
}   // namespace

void Operations::add(std::type_index type, std::string name, Call call) {
    // A second add for the same class and name replaces the first.
    table()[Key(type, std::move(name))] = std::move(call);
}

bool Operations::invoke(Component& c, std::string_view name) {
    auto& t = table();
    auto it = t.find(std::pair<std::type_index, std::string_view>(std::type_index(typeid(c)), name));
    if (it == t.end()) return false;
    it->second(c);
    return true;
}

int Operations::invokeOn(GameObject& obj, std::string_view name) {
    int called = 0;
    // Components may be added by the call itself; walk by index.
    for (std::size_t i = 0; i < obj.components().size(); ++i) {
        Component* c = obj.components()[i].get();
        if (invoke(*c, name)) called++;
    }
    return called;
}

bool Operations::has(std::type_index type, std::string_view name) {
    return table().count(std::pair<std::type_index, std::string_view>(type, name)) > 0;
}

}   // namespace fc
