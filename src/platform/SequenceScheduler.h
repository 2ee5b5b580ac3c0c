// The world's timed sequences: each started by a component, resumed by the frame when its wait
// (seconds, one frame, the end of the frame) is over, and ended with its last step, when it is
// stopped, or when its component stops running it. A sequence stopped while it is on the stack
// (stopping itself or its owner) goes as soon as it suspends.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/Component.h"
#include "platform/Sequence.h"

namespace fc {

class SequenceScheduler {
public:
    SequenceScheduler() = default;
    SequenceScheduler(const SequenceScheduler&) = delete;
    SequenceScheduler& operator=(const SequenceScheduler&) = delete;
    ~SequenceScheduler() { destroyAll(); }

    // Starts `sequence` for `owner` (on an active object; otherwise dropped without a step, 0) and
    // runs its first step inside this call.
    SequenceId start(Component& owner, Sequence sequence);
    void stop(Component& owner, SequenceId id);
    void stopAllOf(Component& owner);
    // Resumes those waiting for `which` (Seconds also resumes NextFrame) that are due in this frame.
    void resume(WaitKind which, std::uint64_t frame, double time);
    // Ends every sequence without another step (the world goes).
    void destroyAll();

private:
    struct Entry {
        Sequence::Handle handle;
        Component* owner;
        SequenceId id;
        bool running = false;
        bool cancelled = false;
    };
    void resumeEntry(std::size_t index);
    void end(Entry& e);
    void compact();

    std::vector<Entry> entries_;
    SequenceId nextId_ = 1;
};

}   // namespace fc
