// The headless runner: builds the authored scene in a fresh world and drives frames of a fixed
// 1/30 s without a window, log lines going to stdout.
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "content/AdNetwork.h"
#include "frontend/runner/InputLog.h"
#include "frontend/runner/Options.h"
#include "platform/KeyValueStore.h"
#include "platform/SimulatedAdNetwork.h"
#include "platform/World.h"

namespace frontend {

constexpr float kFrameTime = 1.0f / 30.0f;

// The exit status of a run that logged a content fault (a missing scene reference used, a keyed
// moment nobody receives, ...) and failed in no other way: the run played on past it, but its
// result is not to be trusted.
constexpr int kExitContentFault = 5;

// A world with the authored scene built and begun, its ad network answering as `ads` says
// (closed by the player in the window, by themselves elsewhere), using the services given.
std::unique_ptr<fc::World> makeGameWorld(std::uint64_t seed, bool shuffleUpdates,
                                         content::AdNetworkMode ads = content::AdNetworkMode::Mixed,
                                         bool adsClosedByPlayer = false, fc::Services services = {});

// The game's built-in ad network behind the scene's ad manager; null when the world has none.
[[nodiscard]] fc::SimulatedAdNetwork* builtInAdNetwork(const fc::World& world);
// The time of the next frame: none while a full-screen advert waits for the player to close it
// (as a phone's app waits while one is up), a frame of 1/30 s otherwise.
[[nodiscard]] float gameFrameTime(fc::World& world, bool adsClosedByPlayer);
// The player closes the full-screen advert on screen, if one is up.
void closeShownAdvert(fc::World& world);
// A replayed log's events due by the world's coming frame: presses queued (and handed to
// `pressed`), the adverts the player closed closed. `next` of them were handed on before; returns
// how many are now.
std::size_t replayDue(fc::World& world, const std::vector<LoggedInput>& events, std::size_t next,
                      const std::function<void(const fc::InputEvent&)>& pressed);
// A store holding a save record with these unlocks, as a player's device held it.
[[nodiscard]] std::shared_ptr<fc::KeyValueStore> storeWithUnlocks(int charOpen);
// The services a world of this run uses: the save store the options name (a replayed window run's
// save record as it was) and their log (stdout when they name none), everything else the headless
// stand-ins.
[[nodiscard]] fc::Services servicesOf(const Options& options);
// A soak run's log: the game's own lines stay quiet, content faults show on stdout, and so does a
// save that was not written (a run with --save says so).
[[nodiscard]] std::shared_ptr<fc::Log> contentFaultsOnStdout();

// The exit status of a run some of whose saves to the file --save names were not written.
constexpr int kExitSaveNotWritten = 6;
// After a run with --save: when saves of it were not written, says so on stderr and returns
// kExitSaveNotWritten (unless `status` already tells of a failure); `status` otherwise.
[[nodiscard]] int withSaveStatus(const Options& options, int status);
// `status`, or kExitContentFault when the run ended well but its log counted a content fault.
[[nodiscard]] int withContentFaultStatus(const fc::Log& log, int status);

// The ad network mode `--ads` names (a seeded mix when none is given).
[[nodiscard]] content::AdNetworkMode adNetworkModeOf(const Options& options);

// Runs `--headless --frames N`; returns the process exit status.
int runHeadless(const Options& options);

}   // namespace frontend
