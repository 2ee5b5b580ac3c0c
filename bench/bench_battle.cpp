// Battle costs with the full authored scene: whole autoplayed battles per CPU-second, and the logic
// cost of one battle frame (the world's frame without rendering).
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

#include "content/BattleStart.h"
#include "frontend/runner/AutoplayRunner.h"
#include "frontend/runner/Autoplayer.h"
#include "frontend/runner/HeadlessRunner.h"
#include "platform/Log.h"

namespace {

double cpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

void BM_AutoplayedBattle(benchmark::State& state) {
    fc::Log::setSink(nullptr);
    frontend::Options o;
    o.autoplay = true;
    o.battle = {4, 5, 6, 7};
    o.shuffleUpdates = true;
    std::uint64_t seed = 1;
    double cpu = 0;
    int battles = 0;
    for (auto _ : state) {
        const double t0 = cpuSeconds();
        auto s = frontend::playGame(1, seed++, o, nullptr, nullptr);
        cpu += cpuSeconds() - t0;
        battles++;
        benchmark::DoNotOptimize(s.seconds);
    }
    state.counters["battles_per_cpu_second"] = battles / cpu;
}
BENCHMARK(BM_AutoplayedBattle)->Unit(benchmark::kMillisecond)->MinTime(3);

// One frame of a running battle, the autoplayer pressing as a person would.
void BM_BattleFrame(benchmark::State& state) {
    fc::Log::setSink(nullptr);
    auto world = frontend::makeGameWorld(3, false);
    content::requestBattle({1, 2, 3});
    frontend::Autoplayer player(3);
    world->frames(200, frontend::kFrameTime);   // past the intro, into the fight
    std::vector<double> micros;
    micros.reserve(1 << 20);
    const long long before = bench::gAllocations.load();
    for (auto _ : state) {
        if (auto e = player.decide(*world)) world->input().queueTap(e->position);
        const auto t0 = std::chrono::steady_clock::now();
        world->frame(frontend::kFrameTime);
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
    }
    // Instantiated effects and fighters allocate; a frame where nothing is spawned should not.
    state.counters["allocations_per_frame"] =
        static_cast<double>(bench::gAllocations.load() - before) / static_cast<double>(state.iterations());
    std::sort(micros.begin(), micros.end());
    if (!micros.empty()) {
        state.counters["median_us"] = micros[micros.size() / 2];
        state.counters["p99_us"] = micros[micros.size() * 99 / 100];
    }
}
BENCHMARK(BM_BattleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
