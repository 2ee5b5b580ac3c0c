// Engine frame cost: one frame with 1,000 objects, each carrying a component with a frame update.
// Reported per component call (frame time / 1,000).
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include "platform/Log.h"
#include "platform/World.h"

namespace {

class Spinner : public fc::Component {
public:
    void frameUpdate() override {
        angle += world().deltaTime() * 90.0f;
        if (angle > 360.0f) angle -= 360.0f;
    }
    float angle = 0;
};

void BM_FrameWith1000UpdatingObjects(benchmark::State& state) {
    fc::WorldSettings s;
    s.shuffleSeed = state.range(0) ? std::optional<std::uint64_t>(7) : std::nullopt;
    fc::Services quiet;
    quiet.log = fc::Log::quiet();
    fc::World world(s, quiet);
    constexpr int kObjects = 1000;
    for (int i = 0; i < kObjects; ++i) world.createObject("spinner").addComponent<Spinner>();
    world.begin();
    world.frames(2);
    const long long before = bench::gAllocations.load();
    for (auto _ : state) world.frame(1.0f / 30.0f);
    state.counters["allocations_per_frame"] =
        static_cast<double>(bench::gAllocations.load() - before) / static_cast<double>(state.iterations());
    state.counters["ns_per_component_call"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * kObjects, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameWith1000UpdatingObjects)->Arg(0)->Arg(1)->ArgName("shuffled");

// A part of a model: no frame calls (most of a scene's components are like it).
class Part : public fc::Component {};

// Objects come and go all through a battle (effects, projectiles): frames among N objects, one in
// five updating and the rest inert parts as in a battle's scene, where one object is created and
// another destroyed, taken in turns with steady frames in the same run; `ratio` is the churning
// two frames over two steady ones (medians).
void BM_CreateAndDestroyOnePerFrame(benchmark::State& state) {
    fc::WorldSettings s;
    s.shuffleSeed = state.range(1) ? std::optional<std::uint64_t>(7) : std::nullopt;
    fc::Services quiet;
    quiet.log = fc::Log::quiet();
    fc::World world(s, quiet);
    const auto n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        if (i % 5 == 0) world.createObject("spinner").addComponent<Spinner>();
        else world.createObject("part").addComponent<Part>();
    }
    world.begin();
    fc::GameObject* spare = &world.createObject("spare");
    spare->addComponent<Spinner>();
    world.frames(2);
    std::vector<double> steady, churn;
    // Each sample is two frames: the churn's destruction lands at the end of its first frame, and
    // the order is brought up to date at the start of the next.
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        world.frames(2, 1.0f / 30.0f);
        steady.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
        t0 = std::chrono::steady_clock::now();
        spare->destroy();
        spare = &world.createObject("spare");
        spare->addComponent<Spinner>();
        world.frames(2, 1.0f / 30.0f);
        churn.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
    }
    std::sort(steady.begin(), steady.end());
    std::sort(churn.begin(), churn.end());
    const double a = steady[steady.size() / 2], b = churn[churn.size() / 2];
    state.counters["steady_us"] = a;
    state.counters["churn_us"] = b;
    state.counters["ratio"] = a > 0 ? b / a : 0;
}
BENCHMARK(BM_CreateAndDestroyOnePerFrame)
    ->ArgsProduct({{1000, 10000}, {0, 1}})
    ->ArgNames({"objects", "shuffled"})
    ->Iterations(2000);

}   // namespace

BENCHMARK_MAIN();
