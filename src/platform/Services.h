// What the game reaches beyond its own objects belongs to its world: the save store, the sound
// output, the debug log, the calendar and the application around it (World::store(), audio(),
// log(), clock(), app()), and the pressed-button state with the rest of the input (World::input()).
// A runner says what the world should use when it makes the world; anything it leaves out is the
// quiet stand-in a test wants, so a fresh world is all a test has to make:
//
//   fc::Services services;
//   services.store = fc::SqliteStore::openDefault();     // the player's save file
//   services.audio = openAlAudio;                        // sounds the player hears
//   services.log = fc::Log::toStdout();                  // log lines on stdout
//   fc::World world(settings, services);
//   ...
//   if (world.app().quitRequested()) stop();
//
// The class-wide fields are the only state shared beyond a world, and every new world puts them
// back to their program-start values.
#pragma once
#include <memory>

#include "platform/AppControl.h"
#include "platform/Log.h"

namespace fc {

class AudioBackend;
class KeyValueStore;

struct Services {
    std::shared_ptr<KeyValueStore> store;   // the save store; none: a fresh one in memory
    std::shared_ptr<AudioBackend> audio;    // the sound output; none: a recording backend
    std::shared_ptr<Log> log;               // the debug log; none: one that keeps its lines
    AppControl::Opener opener;              // opens web addresses; none: they are only recorded
};

}   // namespace fc
