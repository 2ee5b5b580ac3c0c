// The authored game: the single scene and every template. Builders are plain functions; the
// scene is built once per world, templates and operations are registered once per program.
#pragma once

namespace fc {
class World;
}

namespace content {

// Registers every template (characters, stages, effects). Safe to call more than once.
void registerTemplates();

// Builds the whole scene into `world` (the world is not begun yet), registering the templates and
// the operations first if nobody has.
void buildScene(fc::World& world);

}   // namespace content
