// Engine frame cost: one frame with 1,000 objects, each carrying a component with a frame update.
// Reported per component call (frame time / 1,000).
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"

#include "platform/Log.h"
#include "platform/World.h"

namespace {

class Spinner : public fc::Component {
public:
    void frameUpdate() override {
        angle += fc::Time::deltaTime() * 90.0f;
        if (angle > 360.0f) angle -= 360.0f;
    }
    float angle = 0;
};

void BM_FrameWith1000UpdatingObjects(benchmark::State& state) {
    fc::Log::setSink(nullptr);
    fc::WorldSettings s;
    s.shuffleSeed = state.range(0) ? std::optional<std::uint64_t>(7) : std::nullopt;
    fc::World world(s);
    constexpr int kObjects = 1000;
    for (int i = 0; i < kObjects; ++i) world.createObject("spinner").addComponent<Spinner>();
    world.begin();
    world.frames(2);
    const long long before = bench::gAllocations.load();
    for (auto _ : state) world.frame(1.0f / 30.0f);
    state.counters["allocations_per_frame"] =
        static_cast<double>(bench::gAllocations.load() - before) / static_cast<double>(state.iterations());
    state.counters["ns_per_component_call"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kObjects, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameWith1000UpdatingObjects)->Arg(0)->Arg(1)->ArgName("shuffled");

}  // namespace

BENCHMARK_MAIN();
