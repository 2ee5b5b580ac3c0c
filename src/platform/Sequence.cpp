#include "platform/Sequence.h"

#include <new>

namespace fc::detail {
namespace {
// Frames are kept by size in steps of 64 bytes up to 4 KB; bigger ones go straight to the heap.
constexpr std::size_t kStep = 64;
constexpr std::size_t kSizes = 64;

// Under AddressSanitizer every frame goes back to the heap, so that a use after the end is caught.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
#else
constexpr bool kPooled = true;
#endif

struct FreeFrame {
    FreeFrame* next;
};
// One list of ended frames per size; nothing to tear down (the frames are the process's until it
// ends, as many as were ever alive at once).
thread_local FreeFrame* tFree[kSizes] = {};

std::size_t sizeClass(std::size_t size) { return (size + kStep - 1) / kStep; }
}   // namespace

void* takeSequenceFrame(std::size_t size) {
    const std::size_t c = sizeClass(size);
    if (!kPooled || c >= kSizes) return ::operator new(size);
    if (FreeFrame* f = tFree[c]) {
        tFree[c] = f->next;
        return f;
    }
    return ::operator new(c* kStep);
}

void giveBackSequenceFrame(void* frame, std::size_t size) noexcept {
    const std::size_t c = sizeClass(size);
    if (!kPooled || c >= kSizes) {
        ::operator delete(frame);
        return;
    }
    auto* f = static_cast<FreeFrame*>(frame);
    f->next = tFree[c];
    tFree[c] = f;
}

}   // namespace fc::detail
