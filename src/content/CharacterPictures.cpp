/*
 * Builds a picture name from a kind prefix and the character's display name, and parses such a
 * name back to pick and kind; both directions read one prefix table, so they agree.
 */
#include "content/CharacterPictures.h"

#include <array>

#include "content/CharacterStats.h"

namespace content {
namespace {

struct Prefix {
    std::string_view text;
    CharacterPictureKind kind;
};

// The words cross over: "portrait:" marks an Icon, while a Portrait is written "figure:".
constexpr std::array<Prefix, 3> kPrefixes{{
    {"card:", CharacterPictureKind::Card},
    {"portrait:", CharacterPictureKind::Icon},
    {"figure:", CharacterPictureKind::Portrait},
}};

std::string named(CharacterPictureKind kind, int pick) {
    for (const Prefix& p : kPrefixes)
        if (p.kind == kind) return std::string(p.text) + characterStats(pick).displayName;
    return {};
}

}   // namespace

std::string cardPicture(int pick) { return named(CharacterPictureKind::Card, pick); }
std::string iconPicture(int pick) { return named(CharacterPictureKind::Icon, pick); }
std::string portraitPicture(int pick) { return named(CharacterPictureKind::Portrait, pick); }

// Compares the prefix alone, so "card:" plus an unknown name is true here yet gives nullopt from
// characterPictureOf.
bool namesCharacterPicture(std::string_view picture) {
    for (const Prefix& p : kPrefixes)
        if (picture.substr(0, p.text.size()) == p.text) return true;
    return false;
}

std::optional<CharacterPicture> characterPictureOf(std::string_view picture) {
    for (const Prefix& p : kPrefixes) {
        // substr clamps its length, so a picture shorter than the prefix simply fails to match.
        if (picture.substr(0, p.text.size()) != p.text) continue;
        const std::string_view name = picture.substr(p.text.size());
        // The match is exact, and the lowest pick wins if display names repeat.
        for (int pick = 0; pick < kCharacterCount; ++pick)
            if (name == characterStats(pick).displayName) return CharacterPicture{pick, p.kind};
        return std::nullopt;
    }
    return std::nullopt;
}

}   // namespace content
