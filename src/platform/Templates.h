// Templates are recipes: a named builder that makes a fresh object tree (characters, stages,
// effects) and wires the tree's own references. The content registers them once at start-up;
// World::instantiate runs one and brings the new tree to life.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace fc {

class World;
class GameObject;

struct Template {
    std::string name;
    std::function<GameObject&(World&, GameObject* parent)> build;
};

class Templates {
public:
    static void add(std::string name, std::function<GameObject&(World&, GameObject* parent)> build);
    [[nodiscard]] static const Template* find(std::string_view name);
    [[nodiscard]] static std::vector<std::string> names();
    [[nodiscard]] static std::size_t count();
};

// What game code keeps to name a template: a pointer to the registered recipe (recipes live for
// the whole program, so it never dangles); empty means none.
using TemplateRef = const Template*;

}   // namespace fc
