// Looking a component up by a base class: the answers for each class met are remembered in a
// fixed table, and stay right for more classes than it holds.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "TestWorld.h"
#include "platform/GameObject.h"

namespace {

class KindBase : public fc::Component {};
class Unrelated : public fc::Component {};
template <int N>
class Kind : public KindBase {};

class GameObject : public WorldTest {};

template <int... N>
std::vector<fc::Component*> makeKinds(fc::World& world, std::integer_sequence<int, N...>) {
    return {&world.createObject("kind" + std::to_string(N)).addComponent<Kind<N>>()...};
}

TEST_F(GameObject, LookupsByBaseClassStayRightForMoreClassesThanAreRemembered) {
    const std::vector<fc::Component*> kinds = makeKinds(*world, std::make_integer_sequence<int, 300>());
    auto& other = world->createObject("other").addComponent<Unrelated>();
    for (int pass = 0; pass < 2; ++pass) {   // the second pass reads what the first remembered
        SCOPED_TRACE(pass);
        for (fc::Component* c : kinds) {
            EXPECT_EQ(c->gameObject().getComponent<KindBase>(), c) << c->gameObject().name;
            EXPECT_EQ(c->gameObject().getComponent<Unrelated>(), nullptr) << c->gameObject().name;
        }
        EXPECT_EQ(other.gameObject().getComponent<KindBase>(), nullptr);
        EXPECT_EQ(other.gameObject().getComponent<Unrelated>(), &other);
    }
}

}   // namespace
