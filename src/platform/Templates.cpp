/*
 * Keeps one process-wide table of recipes by name, which add fills and find, names and count read,
 * all without locking.
 */
#include "platform/Templates.h"

#include <map>
#include <memory>

namespace fc {
namespace {
std::map<std::string, std::unique_ptr<Template>, std::less<>>& registry() {
    // Built on the first call, so add works even from another file's static initialiser.
    static std::map<std::string, std::unique_ptr<Template>, std::less<>> r;
    return r;
}
}   // namespace

void Templates::add(std::string name, std::function<GameObject&(World&, GameObject* parent)> build) {
    auto& r = registry();
    auto it = r.find(name);
    if (it != r.end()) {
        it->second->build = std::move(build);   // re-registering replaces the recipe, the pointer stays
        return;
    }
    auto t = std::make_unique<Template>();
    // Copied, not moved: the name is still needed as the map key below.
    t->name = name;
    t->build = std::move(build);
    r.emplace(std::move(name), std::move(t));
}

const Template* Templates::find(std::string_view name) {
    auto& r = registry();
    auto it = r.find(name);
    return it == r.end() ? nullptr : it->second.get();
}

std::vector<std::string> Templates::names() {
    std::vector<std::string> out;
    // The map iterates in key order, so the names come out sorted.
    for (auto& [k, v] : registry()) out.push_back(k);
    return out;
}

std::size_t Templates::count() { return registry().size(); }

}   // namespace fc
