#include "platform/SequenceScheduler.h"

#include <algorithm>

#include "platform/GameObject.h"

namespace fc {
namespace {
// A wake-up time that is due but for rounding counts as due.
constexpr double kWakeTolerance = 1e-9;
}   // namespace

SequenceId SequenceScheduler::start(Component& owner, Sequence sequence) {
    Sequence::Handle h = sequence.release();
    if (!h) return 0;
    if (!owner.hasOwner() || !owner.gameObject().activeInHierarchy()) {
        // An inactive object runs nothing; the routine is dropped without running a step.
        h.destroy();
        return 0;
    }
    const SequenceId id = nextId_++;
    entries_.push_back(Entry{h, &owner, id});
    owner.sequenceCount_++;
    resumeEntry(entries_.size() - 1);   // the first step runs inside the starting call
    return id;
}

void SequenceScheduler::resumeEntry(std::size_t index) {
    Sequence::Handle h = entries_[index].handle;
    entries_[index].running = true;
    h.promise().wait = WaitKind::None;
    h.resume();
    Entry& e = entries_[index];   // the vector may have grown meanwhile
    e.running = false;
    if (h.done() || e.cancelled) end(e);
}

void SequenceScheduler::end(Entry& e) {
    e.handle.destroy();
    e.handle = {};
    e.owner->sequenceCount_--;
}

void SequenceScheduler::stop(Component& owner, SequenceId id) {
    for (auto& e : entries_) {
        if (!e.handle || e.owner != &owner || e.id != id) continue;
        if (e.running) e.cancelled = true;
        else end(e);
    }
}

void SequenceScheduler::stopAllOf(Component& owner) {
    if (owner.sequenceCount_ == 0) return;
    for (auto& e : entries_) {
        if (!e.handle || e.owner != &owner || e.cancelled) continue;
        if (e.running) e.cancelled = true;   // it is on the stack: it goes as soon as it suspends
        else end(e);
    }
}

void SequenceScheduler::resume(WaitKind which, std::uint64_t frame, double time) {
    const std::size_t n = entries_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Entry& e = entries_[i];
        if (!e.handle || e.running) continue;
        const auto& p = e.handle.promise();
        bool ready = false;
        if (which == WaitKind::EndOfFrame) {
            ready = p.wait == WaitKind::EndOfFrame;
        } else {
            ready = (p.wait == WaitKind::NextFrame && p.issuedFrame < frame) ||
                    (p.wait == WaitKind::Seconds && p.issuedFrame < frame && p.wakeAt <= time + kWakeTolerance);
        }
        if (ready) resumeEntry(i);
    }
    compact();
}

void SequenceScheduler::compact() {
    for (const auto& e : entries_)
        if (e.running) return;   // a sequence is on the stack; compact later
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.handle; }),
                   entries_.end());
}

void SequenceScheduler::destroyAll() {
    for (auto& e : entries_)
        if (e.handle) e.handle.destroy();
    entries_.clear();
}

}   // namespace fc
