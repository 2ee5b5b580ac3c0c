// Safe references. Every object and component takes a slot in one process-wide table; a Ref holds
// the slot's index and generation, and reads as empty as soon as its target is destroyed (the
// generation moves on). Nothing ever dangles. Dereferencing an empty Ref is a fault of the scene
// data: it is reported and a harmless stand-in is returned, so play never crashes.
#pragma once
#include <cstdint>
#include <string>
#include <typeinfo>
#include <vector>

namespace fc {

class Tracked {
public:
    Tracked();
    virtual ~Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    [[nodiscard]] std::uint32_t slotIndex() const { return index_; }
    [[nodiscard]] std::uint32_t slotGeneration() const { return generation_; }

private:
    std::uint32_t index_;
    std::uint32_t generation_;
};

namespace detail {
struct Slot {
    Tracked* target = nullptr;
    std::uint32_t generation = 1;
};
// The slot table (index 0 is the empty reference). Looked up on every dereference, so inline.
extern std::vector<Slot> gSlots;
inline Tracked* lookupSlot(std::uint32_t index, std::uint32_t generation) {
    if (index >= gSlots.size()) return nullptr;
    const Slot& s = gSlots[index];
    return s.generation == generation ? s.target : nullptr;
}
void reportEmptyRef(const std::type_info& type);
}   // namespace detail

template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}   // NOLINT
    Ref(T* target) {         // NOLINT: a Ref is made from any live target
        if (target) {
            index_ = target->slotIndex();
            generation_ = target->slotGeneration();
        }
    }
    Ref(T& target) : Ref(&target) {}   // NOLINT
    template <typename U, typename = std::enable_if_t<std::is_base_of_v<T, U>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}   // NOLINT: upcast

    [[nodiscard]] T* get() const { return index_ ? static_cast<T*>(detail::lookupSlot(index_, generation_)) : nullptr; }
    [[nodiscard]] bool isEmpty() const { return get() == nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return &deref(); }
    T& operator*() const { return deref(); }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    void reset() { index_ = generation_ = 0; }

private:
    T& deref() const {
        if (T* t = get()) return *t;
        detail::reportEmptyRef(typeid(T));
        static T standIn;   // never part of a world; absorbs calls made through a missing reference
        return standIn;
    }
    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;
};

// A reference to a component of a derived class made from a base one; empty when the target is of
// another class.
template <typename T, typename U>
Ref<T> refCast(const Ref<U>& r) {
    return Ref<T>(dynamic_cast<T*>(r.get()));
}

}   // namespace fc
