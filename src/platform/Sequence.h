// Timed sequences: resumable routines written as C++20 coroutines and owned by a component.
//
//   fc::Sequence LoadStarter() {
//       co_await fc::waitSeconds(1.0f);        // scaled game time
//       chamberContainer->setActive(true);
//       co_await fc::nextFrame();
//       co_await fc::endOfFrame();
//   }
//   startSequence(LoadStarter());              // the first step runs inside this call
//
// A sequence ends with its last step, when it is stopped, or when its object becomes inactive or
// is destroyed: then the pending step never runs. A pause (time scale 0) only freezes time waits.
//
// A sequence's frame comes from a pool of frames that ended before, by size, so starting one in a
// steady battle frame takes nothing from the heap.
#pragma once
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <utility>

namespace fc {

enum class WaitKind { None, Seconds, NextFrame, EndOfFrame };

namespace detail {
void* takeSequenceFrame(std::size_t size);
void giveBackSequenceFrame(void* frame, std::size_t size) noexcept;
}   // namespace detail

class Sequence {
public:
    struct promise_type {
        WaitKind wait = WaitKind::None;
        double wakeAt = 0;   // scaled seconds since launch
        std::uint64_t issuedFrame = 0;

        Sequence get_return_object() { return Sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
        static void* operator new(std::size_t size) { return detail::takeSequenceFrame(size); }
        static void operator delete(void* frame, std::size_t size) noexcept {
            detail::giveBackSequenceFrame(frame, size);
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle h) : handle_(h) {}
    Sequence(Sequence&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Sequence& operator=(Sequence&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    ~Sequence() {
        if (handle_) handle_.destroy();
    }
    Handle release() { return std::exchange(handle_, {}); }

private:
    Handle handle_;
};

namespace detail {
double sequenceClock();          // scaled seconds since launch of the current world
std::uint64_t sequenceFrame();   // frame number of the current world
}   // namespace detail

struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept {
        h.promise().wait = WaitKind::Seconds;
        h.promise().wakeAt = detail::sequenceClock() + seconds;
        h.promise().issuedFrame = detail::sequenceFrame();
    }
    void await_resume() const noexcept {}
};
struct WaitFrames {
    WaitKind kind;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept {
        h.promise().wait = kind;
        h.promise().issuedFrame = detail::sequenceFrame();
    }
    void await_resume() const noexcept {}
};

// Waits the given seconds of scaled game time (never less than until the next frame).
inline WaitSeconds waitSeconds(float seconds) { return WaitSeconds{seconds}; }
// Waits until the next frame's sequence stage.
inline WaitFrames nextFrame() { return WaitFrames{WaitKind::NextFrame}; }
// Waits until the end of the current frame (after after-frame updates and rendering).
inline WaitFrames endOfFrame() { return WaitFrames{WaitKind::EndOfFrame}; }

}   // namespace fc
