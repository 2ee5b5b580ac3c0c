// Class-wide fields: the game's components share state through static members. Each one is
// declared once as `static inline ClassWide<T> name{start};`, remembers its program-start value,
// and is put back to it whenever a new game world is created, so no world (and no test) ever sees
// another's leftovers. A ClassWide<T> reads and writes like the T it holds.
#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace fc {

class ClassWideRegistry {
public:
    static void add(std::function<void()> reset);
    static void resetAll();   // called by every new World
    [[nodiscard]] static std::size_t count();
};

template <typename T>
class ClassWide {
public:
    ClassWide() : ClassWide(T{}) {}
    ClassWide(T start) : start_(start), value_(start) {   // NOLINT: reads like a plain field
        ClassWideRegistry::add([this] { value_ = start_; });
    }
    ClassWide(const ClassWide&) = delete;

    ClassWide& operator=(const T& v) {
        value_ = v;
        return *this;
    }
    ClassWide& operator=(const ClassWide& other) {
        value_ = other.value_;
        return *this;
    }
    operator T&() { return value_; }               // NOLINT
    operator const T&() const { return value_; }   // NOLINT
    T& get() { return value_; }
    [[nodiscard]] const T& get() const { return value_; }
    // Drills through to a held reference's own ->, so `PlayerStat::mainAnim->play("idle")` reads.
    T& operator->() { return value_; }

    // clang-format off
    template <typename U> ClassWide& operator+=(const U& v) { value_ += v; return *this; }
    template <typename U> ClassWide& operator-=(const U& v) { value_ -= v; return *this; }
    template <typename U> ClassWide& operator*=(const U& v) { value_ *= v; return *this; }
    template <typename U> ClassWide& operator/=(const U& v) { value_ /= v; return *this; }
    ClassWide& operator++() { ++value_; return *this; }
    ClassWide& operator--() { --value_; return *this; }
    T operator++(int) { T old = value_; ++value_; return old; }
    T operator--(int) { T old = value_; --value_; return old; }
    // clang-format on

private:
    T start_;
    T value_;
};

}   // namespace fc
