// Counts heap allocations made by this program (the benchmarks report allocations per frame).
// With FC_ALLOC_TRACE=N in the environment, a benchmark that opens a traced stretch
// (bench::TracedStretch) prints the call stack of the first N allocations made inside it to
// standard error, as `binary(+offset)` lines for addr2line -f -C -i -e binary.
#pragma once
#include <atomic>
#include <cstdlib>
#include <execinfo.h>
#include <new>
#include <unistd.h>

namespace bench {
inline std::atomic<long long> gAllocations{0};
inline std::atomic<bool> gTracing{false};
inline long long gTraceLeft = -1;   // -1: FC_ALLOC_TRACE not read yet
inline thread_local bool tInTrace = false;

inline void traceAllocation(std::size_t n) {
    if (tInTrace || !gTracing.load(std::memory_order_relaxed)) return;
    if (gTraceLeft < 0) {
        const char* v = std::getenv("FC_ALLOC_TRACE");
        gTraceLeft = v ? std::atoll(v) : 0;
    }
    if (gTraceLeft == 0) return;
    gTraceLeft--;
    tInTrace = true;   // backtrace() may allocate the first time it runs
    void* frames[48];
    const int depth = backtrace(frames, 48);
    char line[64];
    const int len = snprintf(line, sizeof line, "-- allocation of %zu bytes\n", n);
    if (len > 0) (void)!write(2, line, static_cast<std::size_t>(len));
    backtrace_symbols_fd(frames, depth, 2);
    tInTrace = false;
}

// Allocations made while one is alive are traced (when FC_ALLOC_TRACE asks for it).
class TracedStretch {
public:
    TracedStretch() { gTracing.store(true, std::memory_order_relaxed); }
    ~TracedStretch() { gTracing.store(false, std::memory_order_relaxed); }
    TracedStretch(const TracedStretch&) = delete;
    TracedStretch& operator=(const TracedStretch&) = delete;
};
}   // namespace bench

// One definition per program: included by exactly one file of each benchmark program.
void* operator new(std::size_t n) {
    bench::gAllocations.fetch_add(1, std::memory_order_relaxed);
    bench::traceAllocation(n);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
// g++ inlines these into callers and then takes the free() of memory that came from operator new
// for a mismatch; the new above hands out malloc'd memory, so free() is the right release.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop
