/*
 * Builds worlds that are ready to run, and supplies what the runners share around them: the ad
 * network's state, replayed input, the services, and the exit status. A world passes through scene
 * building, ad network choice and begin() before its first frame. runHeadless() then steps it at a
 * fixed frame time, with a ScreenWatch logging which root objects changed after each frame. The
 * exit status is settled last, from the content faults and the lost saves.
 */
#include "frontend/runner/HeadlessRunner.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "ads/TheAdsScript.h"
#include "app/Helper.h"
#include "app/SaveManager.h"
#include "content/BattleStart.h"
#include "content/Scene.h"
#include "platform/Log.h"
#include "platform/MemoryStore.h"

namespace frontend {

std::unique_ptr<fc::World> makeGameWorld(std::uint64_t seed, bool shuffleUpdates, content::AdNetworkMode ads,
                                         bool adsClosedByPlayer, fc::Services services) {
    fc::WorldSettings s;
    s.randomSeed = seed;
    // One seed drives both the random numbers and the update order, so it alone repeats a shuffled
    // run; without shuffling the setting keeps its default.
    if (shuffleUpdates) s.shuffleSeed = seed;
    auto world = std::make_unique<fc::World>(s, std::move(services));
    content::buildScene(*world);
    // Chosen before begin(), so the scene starts with its ad network already in place.
    content::useAdNetwork(*world, ads, adsClosedByPlayer);
    world->begin();
    return world;
}

fc::SimulatedAdNetwork* builtInAdNetwork(const fc::World& world) {
    fc::GameObject* o = world.find("AdManager");
    auto* ads = o ? o->getComponent<TheAdsScript>() : nullptr;
    // The cast gives null when the manager holds another kind of network, so callers treat that
    // like a scene without an ad manager.
    return ads ? dynamic_cast<fc::SimulatedAdNetwork*>(ads->adSdk.get()) : nullptr;
}

float gameFrameTime(fc::World& world, bool adsClosedByPlayer) {
    if (!adsClosedByPlayer) return kFrameTime;
    fc::SimulatedAdNetwork* network = builtInAdNetwork(world);
    // A zero step still lets the caller run frames, so the input that closes the advert can be
    // handled while game time stands still.
    return network && network->shownAdvert().kind != fc::ShownAdvertKind::None ? 0.0f : kFrameTime;
}

void closeShownAdvert(fc::World& world) {
    if (fc::SimulatedAdNetwork* network = builtInAdNetwork(world)) network->closeShownAdvert();
}

std::size_t replayDue(fc::World& world, const std::vector<LoggedInput>& events, std::size_t next,
                      const std::function<void(const fc::InputEvent&)>& pressed) {
    // Frame numbers in a log count from 1: after 41 frames, events up to and including frame 42
    // are due. The loop stops at the first later event, so `events` must be in frame order, and
    // the caller must pass the returned index back as `next` or events would be replayed twice.
    for (const std::uint64_t upcoming = world.frameCount() + 1; next < events.size() && events[next].frame <= upcoming;
         ++next) {
        const LoggedInput& in = events[next];
        if (in.advertClosed) {
            closeShownAdvert(world);
            // Closing an advert is not an input event, so it skips `pressed` and does not reach
            // the press count.
            continue;
        }
        pressed(in.event);
        queueLogged(world, in.event);
    }
    return next;
}

std::shared_ptr<fc::KeyValueStore> storeWithUnlocks(int charOpen) {
    auto store = std::make_shared<fc::MemoryStore>();
    SaveState state;
    state.charOpen = charOpen;
    // Written under the game's own save key in its own serialized form, so it reads like any other
    // save record.
    store->setString(SaveManager::kSaveKey, Helper::Serialize(state));
    return store;
}

fc::Services servicesOf(const Options& options) {
    fc::Services services;
    // Given unlocks take precedence over the save store and live only in memory, so such a run
    // leaves the store the options name untouched.
    services.store = options.savedUnlocks ? storeWithUnlocks(*options.savedUnlocks) : options.saveStore;
    services.log = options.log ? options.log : fc::Log::toStdout();
    return services;
}

std::shared_ptr<fc::Log> contentFaultsOnStdout() {
    return std::make_shared<fc::Log>([](std::string_view line) {
        // Only a line that starts with one of these is shown; the same words further in do not
        // count.
        for (std::string_view shown : {"content fault", "save store: ", "Save record not written"})
            if (line.rfind(shown, 0) == 0) {
                // The length is passed because a string_view need not end in a NUL.
                std::printf("%.*s\n", static_cast<int>(line.size()), line.data());
                break;
            }
    });
}

int withSaveStatus(const Options& options, int status) {
    const int lost = options.saveStore && !options.save.empty() ? options.saveStore->lostSaves() : 0;
    if (lost == 0) return status;
    // Flushed first so that the message follows the run's own output when both streams go to the
    // same place.
    std::fflush(stdout);
    std::fprintf(
        stderr,
        "fuseclash: --save %s: %d save%s of this run could not be written; its unlocks are not all in the file\n",
        options.save.c_str(), lost, lost == 1 ? "" : "s");
    // An earlier failure keeps its status: 0 becomes 6, while 5 stays 5.
    return status != 0 ? status : kExitSaveNotWritten;
}

int withContentFaultStatus(const fc::Log& log, int status) {
    return status == 0 && log.contentFaultCount() > 0 ? kExitContentFault : status;
}

content::AdNetworkMode adNetworkModeOf(const Options& options) {
    // the option's values were checked where they came in
    return content::adNetworkModeNamed(options.ads).value_or(content::AdNetworkMode::Mixed);
}

namespace {
// What a person would see change without a window: the scene's screens (its root objects)
// coming up, going away and being removed, one line each with the game time.
class ScreenWatch {
public:
    // The roots are listed once, with their state at that moment, so the first report holds only
    // what changed since. A root added later is not watched.
    explicit ScreenWatch(fc::World& world) {
        for (fc::GameObject* r : world.roots())
            screens_.push_back({fc::Ref<fc::GameObject>(r), r->name, r->activeInHierarchy()});
    }
    void afterFrame(const fc::World& world) {
        // Changes within one frame are told in the order they happened; removals come last.
        std::vector<std::pair<std::uint64_t, std::string>> changes;
        for (Screen& s : screens_) {
            fc::GameObject* o = s.object.get();
            const bool shown = o && o->activeInHierarchy();
            // `removed` makes this a one-time report, since the reference stays null in every
            // later frame.
            if (!o && !s.removed) {
                s.removed = true;
                // The largest stamp sorts a removal behind every change that has a real one.
                changes.emplace_back(UINT64_MAX, s.name + " removed");
            } else if (o && shown != s.shown) {
                changes.emplace_back(o->activityStamp(), s.name + (shown ? " shown" : " hidden"));
            }
            // Only the states at the ends of frames are compared, so a screen shown and hidden
            // again within one frame gives no line.
            s.shown = shown;
        }
        // Pairs compare by stamp and then by text, so changes with equal stamps, removals among
        // them, come out in alphabetical order.
        std::stable_sort(changes.begin(), changes.end());
        for (auto& [stamp, what] : changes) report(world, what);
    }

private:
    struct Screen {
        fc::Ref<fc::GameObject> object;
        // Copied at the start, because a removed object can no longer be asked for its name.
        std::string name;
        bool shown = false;
        bool removed = false;
    };
    static void report(const fc::World& world, const std::string& what) {
        char prefix[64];
        std::snprintf(prefix, sizeof prefix, "%6.2f s, frame %llu: ", world.time(),
                      static_cast<unsigned long long>(world.frameCount()));
        world.log().write(prefix + what);
    }
    std::vector<Screen> screens_;
};
}   // namespace

int runHeadless(const Options& options) {
    auto world =
        makeGameWorld(options.seed, options.shuffleUpdates, adNetworkModeOf(options), false, servicesOf(options));
    ScreenWatch watch(*world);
    if (!options.battle.empty()) content::requestBattle(*world, options.battle);
    // 300 frames are 10 s of game time.
    const int frames = options.frames.value_or(300);
    for (int i = 0; i < frames; ++i) {
        world->frame(kFrameTime);
        watch.afterFrame(*world);
        // Checked after the watch, so changes made in the quitting frame are still reported.
        if (world->app().quitRequested()) break;
    }
    std::fflush(stdout);
    // The content fault status is worked out first, so a run with both a fault and lost saves
    // returns 5, though the lost saves are still told on stderr.
    return withSaveStatus(options, withContentFaultStatus(world->log(), 0));
}

}   // namespace frontend
