// World positions read and written through parents, as a battle frame does it: a fighter's hip
// bone, animated every frame, under a turned and scaled model three parents deep, and a tracker
// under plain folders placed where the bone is and then followed; and, against those, the same
// reads of an object with no parent. Reported per read or write.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"

#include "platform/Log.h"
#include "platform/World.h"

namespace {

struct Stage {
    fc::World world;
    fc::GameObject* hips = nullptr;
    fc::GameObject* tracker = nullptr;
    fc::GameObject* follower = nullptr;
    fc::GameObject* flat = nullptr;

    static fc::Services quiet() {
        fc::Services s;
        s.log = fc::Log::quiet();
        return s;
    }
    Stage() : world({}, quiet()) {
        fc::GameObject& stage = world.createObject("BattleStage");
        fc::GameObject& container = world.createObject("MainCharContainer", &stage);
        container.transform().localPosition = fc::Vec3(-2, 0, 0);
        fc::GameObject& character = world.createObject("Char1", &container);
        character.transform().localRotation = fc::Quat(0.00555547f, 0, 0.999985f, 0);
        character.transform().localScale = fc::Vec3(0.5f, 0.5f, 0.5f);
        fc::GameObject& model = world.createObject("Model", &character);
        model.transform().localRotation = fc::Quat(0.707107f, 0, -0.707107f, 0);
        hips = &world.createObject("Hips", &model);
        hips->transform().localPosition = fc::Vec3(0, 1.9475f, 0);
        fc::GameObject& folder = world.createObject("TrackerFolder", &stage);
        tracker = &world.createObject("TrackerA", &folder);
        fc::GameObject& aims = world.createObject("AimPoints", &stage);
        follower = &world.createObject("PlayerDir", &aims);
        flat = &world.createObject("Flat");
        flat->transform().localPosition = fc::Vec3(1, 2, 0);
        world.begin();
    }
};

// The bone moves (so its world position is new each time), the tracker is placed on it, and the
// follower reads the tracker and itself and is placed too when they differ: 3 reads, 2 writes.
void BM_BoneTrackedThroughParents(benchmark::State& state) {
    Stage s;
    const bool moving = state.range(0) != 0;
    float y = 1.9f;
    const long long before = bench::gAllocations.load();
    for (auto _ : state) {
        if (moving) {
            y = y > 2.0f ? 1.9f : y + 0.001f;
            s.hips->transform().localPosition.y = y;
        }
        const fc::Vec3 bone = s.hips->transform().position();
        s.tracker->transform().setPosition(bone);
        const fc::Vec3 target = s.tracker->transform().position();
        if (s.follower->transform().position() != target) s.follower->transform().setPosition(target);
        benchmark::DoNotOptimize(target);
    }
    state.counters["allocations"] = static_cast<double>(bench::gAllocations.load() - before);
    state.counters["ns_per_access"] = benchmark::Counter(static_cast<double>(state.iterations()) * 5,
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BoneTrackedThroughParents)->Arg(1)->Arg(0)->ArgName("moving");

// The bone's world position alone, the bone moving each read or not; and an object with no parent.
void BM_PositionRead(benchmark::State& state) {
    Stage s;
    const int kind = static_cast<int>(state.range(0));
    fc::GameObject* o = kind == 2 ? s.flat : s.hips;
    float y = 1.9f;
    for (auto _ : state) {
        if (kind == 1) {
            y = y > 2.0f ? 1.9f : y + 0.001f;
            o->transform().localPosition.y = y;
        }
        benchmark::DoNotOptimize(o->transform().position());
    }
}
BENCHMARK(BM_PositionRead)->Arg(0)->Arg(1)->Arg(2)->ArgName("still_moving_flat");

}   // namespace

BENCHMARK_MAIN();
