// Every component class whose operations keyed moments call by name, registered in one place
// before the first world is built: no list depends on the order in which files are initialised,
// and a class left out here shows as a moment nobody receives (a content fault), never silently.
#pragma once

namespace content {

// Registers the operations of every component class that has them. Safe to call more than once;
// building the scene calls it, so does the program's start-up.
void registerOperations();

}   // namespace content
