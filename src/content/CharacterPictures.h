// The pictures of a character, by name. Each character has three: its card (the whole figure on
// a card with its name), its icon (head and shoulders: portraits, buttons, the bars) and its
// large portrait (the upper body: the partner's and the second enemy's screens). A picture is a
// name to the game; the window renders each from the character's own model the first time it is
// drawn. Any other picture name is a symbol of the window's own (buttons, shields, gauges).
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace content {

enum class CharacterPictureKind { Card, Icon, Portrait };

struct CharacterPicture {
    int pick = 0;
    CharacterPictureKind kind = CharacterPictureKind::Icon;
};

[[nodiscard]] std::string cardPicture(int pick);       // "card:Ember Jack"
[[nodiscard]] std::string iconPicture(int pick);       // "portrait:Ember Jack"
[[nodiscard]] std::string portraitPicture(int pick);   // "figure:Ember Jack"

// Whether `picture` names a character's picture (by kind prefix and display name), and whose.
[[nodiscard]] bool namesCharacterPicture(std::string_view picture);
[[nodiscard]] std::optional<CharacterPicture> characterPictureOf(std::string_view picture);

}   // namespace content
