// Every box of the authored scene that shows a character's name holds the longest of them on one
// line, measured in the window's own font at the box's size and face: a name that does not fit is
// wrapped onto a second line that runs out of its box.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "SceneTest.h"
#include "content/CharacterStats.h"
#include "frontend/window/Font.h"
#include "platform/GameObject.h"
#include "platform/Ui.h"

namespace {

// The boxes, by the start and end of their objects' names: the battle's name over each health bar,
// the hub's stat boxes, the hero panel's cards, the missions' enemies, the fusion offer, the
// fusion map's cells, the gallery's buttons and the gallery's title.
struct NameBox {
    std::string_view starts, ends;
};
constexpr NameBox kNameBoxes[] = {
    {"PlayerNameText", ""},     {"EnemyNameText", ""},     {"StatBox", ".Name"}, {"HeroChoiceName", ""},
    {"Mission", "Enemy1Name"},  {"Mission", "Enemy2Name"}, {"FusedName", ""},    {"MapRecipe", ".Display"},
    {"GalleryButton", ".Name"}, {"ViewerName", ""},
};

bool isNameBox(std::string_view name) {
    return std::any_of(std::begin(kNameBoxes), std::end(kNameBoxes), [name](const NameBox& box) {
        return name.size() >= box.starts.size() + box.ends.size() && name.substr(0, box.starts.size()) == box.starts &&
               name.substr(name.size() - box.ends.size()) == box.ends;
    });
}

// A text's face, its size in pixels and its box's width, as the window draws it.
struct Drawn {
    std::string where;
    frontend::FontFace face;
    float size, width;
};

std::vector<Drawn> nameBoxes(const fc::World& world) {
    std::vector<Drawn> out;
    for (fc::Widget* w : world.widgets()) {
        const fc::GameObject& o = w->gameObject();
        if (!isNameBox(o.name)) continue;
        const float scale = std::fabs(w->transform().lossyScale().y);
        if (auto* label = dynamic_cast<fc::TextLabel*>(w)) {
            const fc::GameObject* parent = o.parent();
            const bool onButton = o.getComponent<fc::Button>() || (parent && parent->getComponent<fc::Button>());
            out.push_back({o.name, onButton ? frontend::FontFace::Bold : frontend::FontFace::Regular,
                           label->fontSize * scale, w->screenSize().x});
        } else if (auto* block = dynamic_cast<fc::TextBlock*>(w)) {
            out.push_back({o.name, frontend::FontFace::Bold, block->fontSize * scale, w->screenSize().x});
        }
    }
    return out;
}

class ScenePart : public SceneTest {};

}   // namespace

TEST_F(ScenePart, TheLongestNameFitsEveryBoxThatShowsNames) {
    frontend::Font font;
    ASSERT_TRUE(font.load());
    const std::vector<Drawn> boxes = nameBoxes(*world);
    ASSERT_GE(boxes.size(), 2u + 2 + 5 + 9 + 1 + 25 + 30 + 1) << "a name box of the list is missing";
    for (frontend::FontFace face : {frontend::FontFace::Regular, frontend::FontFace::Bold}) {
        std::string longest;
        float widest = 0;
        for (int pick = 0; pick < content::kCharacterCount; ++pick) {
            const std::string name = content::characterStats(pick).displayName;
            const float width = font.lineWidth(face, frontend::decodeUtf8(name));
            if (width > widest) widest = width, longest = name;
        }
        for (const Drawn& box : boxes) {
            if (box.face != face) continue;
            SCOPED_TRACE(box.where);
            const float measured = widest * box.size / frontend::Font::kBakeSize;
            EXPECT_LE(measured, box.width)
                << "\"" << longest << "\" at " << box.size << " px is " << measured << " px wide";
        }
    }
}
