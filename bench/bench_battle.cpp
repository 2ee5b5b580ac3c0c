// Battle costs with the full authored scene: whole autoplayed battles per CPU-second, and the logic
// cost of one battle frame (the world's frame without rendering).
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

#include "content/BattleOutcome.h"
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
    frontend::Options o;
    o.log = fc::Log::quiet();
    o.autoplay = true;
    o.battle = {4, 5, 6, 7};
    o.shuffleUpdates = state.range(0) != 0;
    std::uint64_t seed = 1;
    double cpu = 0, gameSeconds = 0;
    int battles = 0;
    for (auto _ : state) {
        const double t0 = cpuSeconds();
        auto s = frontend::playGame(1, seed++, o, nullptr, nullptr);
        cpu += cpuSeconds() - t0;
        battles++;
        gameSeconds += s.seconds;
        benchmark::DoNotOptimize(s.seconds);
    }
    state.counters["battles_per_cpu_second"] = battles / cpu;
    // (battles differ in length from one order to another: the cost of a frame compares them)
    state.counters["cpu_us_per_frame"] = cpu * 1e6 / (gameSeconds / frontend::kFrameTime);
}
BENCHMARK(BM_AutoplayedBattle)->Arg(0)->Arg(1)->ArgName("shuffled")->Unit(benchmark::kMillisecond)->MinTime(3);

// Resident memory of the process in KB, from the kernel's own count.
double residentKb() {
    std::FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f) return 0;
    long pages = 0, resident = 0;
    const int read = std::fscanf(f, "%ld %ld", &pages, &resident);
    std::fclose(f);
    return read == 2 ? static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1024 : 0;
}

// A soak of N games, each in a new world as the runner plays them: what the process holds
// afterwards should not depend on N.
void BM_MemoryAfterGames(benchmark::State& state) {
    frontend::Options o;
    o.log = fc::Log::quiet();
    o.autoplay = true;
    o.battle = {1, 2, 3};
    for (auto _ : state) {
        frontend::playGame(1, 1, o, nullptr, nullptr);   // the first game's one-off allocations
        const double before = residentKb();
        for (std::int64_t game = 0; game < state.range(0); ++game)
            benchmark::DoNotOptimize(
                frontend::playGame(1, static_cast<std::uint64_t>(game), o, nullptr, nullptr).seconds);
        state.counters["resident_growth_kb"] = residentKb() - before;
    }
}
BENCHMARK(BM_MemoryAfterGames)->Arg(10)->Arg(1000)->Iterations(1)->Unit(benchmark::kSecond);

// The whole-game loop: one world plays N games from start-up through the screens, as
// `--autoplay --games N` does. What the process holds after the last game against what it held
// after the tenth (the first games' one-off allocations behind it) should not depend on N.
void BM_MemoryWholeGameLoop(benchmark::State& state) {
    frontend::Options o;
    o.log = fc::Log::quiet();
    o.autoplay = true;
    o.games = static_cast<int>(state.range(0));
    o.seed = 3;
    constexpr int kSettledAfter = 10;
    for (auto _ : state) {
        double settled = residentKb();
        const int status = frontend::playLoop(o, nullptr, nullptr, [&](const std::string& line) {
            if (line.rfind("game " + std::to_string(kSettledAfter) + ":", 0) == 0) settled = residentKb();
        });
        benchmark::DoNotOptimize(status);
        state.counters["resident_growth_kb"] = residentKb() - settled;
        state.counters["resident_kb"] = residentKb();
    }
}
BENCHMARK(BM_MemoryWholeGameLoop)->Arg(10)->Arg(3000)->Iterations(1)->Unit(benchmark::kSecond);

// One frame in the middle of a battle, the autoplayer pressing as a person would: only frames
// after the intro and before the result screen are timed; a battle that ends is followed by a
// fresh one (seeds 3, 4, ...). Allocations are counted per timed frame: the spawns the game asks
// for allocate, a steady frame (one that makes and destroys no object) should not. With
// FC_ALLOC_TRACE set, each frame is followed by a line on standard error saying whether it was
// steady, so that the traced allocations can be told apart.
void BM_BattleFrame(benchmark::State& state) {
    fc::Services quiet;
    quiet.log = fc::Log::quiet();
    std::unique_ptr<fc::World> world;
    std::optional<frontend::Autoplayer> player;
    std::uint64_t seed = 3;
    int battles = 0;
    auto startBattle = [&] {
        world.reset();
        world = frontend::makeGameWorld(seed, false, content::AdNetworkMode::Mixed, false, quiet);
        player.emplace(seed);
        seed++;
        battles++;
        content::requestBattle(*world, {1, 2, 3});
        world->frames(200, frontend::kFrameTime);   // past the intro, into the fight
    };
    startBattle();
    const bool marking = std::getenv("FC_ALLOC_TRACE") != nullptr;
    std::vector<double> micros;
    micros.reserve(1 << 20);
    long long allocating = 0, allocations = 0, steadyFrames = 0, steadyAllocating = 0, steadyAllocations = 0;
    for (auto _ : state) {
        if (content::battleOutcome() != content::BattleOutcome::Running) {
            state.PauseTiming();
            startBattle();
            state.ResumeTiming();
        }
        if (auto e = player->decide(*world)) world->input().queueTap(e->position);
        const long long before = bench::gAllocations.load();
        const std::uint64_t madeBefore = world->objectsMade();
        const std::size_t countBefore = world->objectCount();
        const auto t0 = std::chrono::steady_clock::now();
        {
            bench::TracedStretch traced;
            world->frame(frontend::kFrameTime);
        }
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
        const long long made = bench::gAllocations.load() - before;
        const bool steady = world->objectsMade() == madeBefore && world->objectCount() == countBefore;
        if (marking) std::fprintf(stderr, "== frame %s\n", steady ? "steady" : "spawning");
        allocations += made;
        allocating += made > 0;
        steadyFrames += steady;
        steadyAllocations += steady ? made : 0;
        steadyAllocating += steady && made > 0;
    }
    const auto frames = static_cast<double>(state.iterations());
    const auto steady = static_cast<double>(std::max(1LL, steadyFrames));
    state.counters["allocations_per_frame"] = static_cast<double>(allocations) / frames;
    state.counters["frames_that_allocate"] = static_cast<double>(allocating) / frames;
    state.counters["steady_frames"] = static_cast<double>(steadyFrames) / frames;
    state.counters["allocations_per_steady_frame"] = static_cast<double>(steadyAllocations) / steady;
    state.counters["steady_frames_that_allocate"] = static_cast<double>(steadyAllocating) / steady;
    state.counters["battles"] = battles;
    std::sort(micros.begin(), micros.end());
    if (!micros.empty()) {
        state.counters["median_us"] = micros[micros.size() / 2];
        state.counters["p99_us"] = micros[micros.size() * 99 / 100];
    }
}
BENCHMARK(BM_BattleFrame)->Iterations(20000)->Repetitions(3)->Unit(benchmark::kMicrosecond);

}   // namespace

BENCHMARK_MAIN();
