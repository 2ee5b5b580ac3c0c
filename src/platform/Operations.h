// The registry of public operations by name, per component class. Keyed moments of animation
// clips (and scene bindings that name an operation) call operations through it. Each component
// class with such operations lists them in its own addOperations(), and one place calls every
// list (content::registerOperations(), before the first world is built):
//
//   void PlayerScript::addOperations() {
//       fc::addOperations<PlayerScript>({
//           {"getReaction", &PlayerScript::getReaction},
//           {"endReaction", &PlayerScript::endReaction},
//       });
//   }
//
// A moment that names an operation no component of its object has is a content fault.
#pragma once
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

#include "platform/Component.h"

namespace fc {

class GameObject;

class Operations {
public:
    using Call = std::function<void(Component&)>;
    static void add(std::type_index type, std::string name, Call call);
    // Calls `name` on every component of `obj` whose class has it; returns how many were called.
    static int invokeOn(GameObject& obj, std::string_view name);
    // Calls `name` on one component; false when its class has no such operation.
    static bool invoke(Component& c, std::string_view name);
    [[nodiscard]] static bool has(std::type_index type, std::string_view name);
};

// Registers the named operations of class T.
template <typename T>
void addOperations(std::initializer_list<std::pair<const char*, void (T::*)()>> ops) {
    for (auto& [name, fn] : ops) {
        auto f = fn;
        Operations::add(std::type_index(typeid(T)), name, [f](Component& c) { (static_cast<T&>(c).*f)(); });
    }
}

// A click binding that calls an operation of a component for as long as the component exists.
template <typename T>
std::function<void()> bindCall(T& target, void (T::*fn)()) {
    Ref<T> ref(&target);
    return [ref, fn] {
        if (T* t = ref.get()) (t->*fn)();
    };
}

}   // namespace fc
