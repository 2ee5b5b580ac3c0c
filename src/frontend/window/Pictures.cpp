#include "frontend/window/Pictures.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

#include "frontend/window/Fnv.h"

namespace frontend {
namespace {

struct Rule {
    const char* word;
    fc::Vec4 color;
    const char* glyph;
    float radius;
    PictureShape shape = PictureShape::Rect;
    float hollow = 0;
    float softEdge = 0;
};

constexpr fc::Vec4 kSteel{0.78f, 0.84f, 0.92f, 1};

// First matching word wins; the words are looked for in the lower-cased name.
// clang-format off
const Rule kRules[] = {
    // the shield screens: halves that meet into one shield, its outline where they meet, a glow
    {"shieldhalfleft", kSteel, "", 0, PictureShape::ShieldLeft},
    {"shieldhalfright", kSteel, "", 0, PictureShape::ShieldRight},
    {"shieldoutline", {1, 1, 1, 1}, "", 0, PictureShape::Shield, 0.035f},
    {"shieldglow", {1, 1, 1, 1}, "", 0, PictureShape::Shield, 0, 0.12f},
    {"shieldgold", {1, 1, 1, 1}, "★", 0, PictureShape::Shield},
    {"strikeblocked", {1, 1, 1, 1}, "✓", 0, PictureShape::Shield},
    {"strikemissed", {1, 1, 1, 1}, "✕", 0, PictureShape::Shield},
    {"strikeshield", {1, 1, 1, 1}, "", 0, PictureShape::Shield},
    {"shieldtap", {1, 1, 1, 1}, "TAP!", 0, PictureShape::Shield},
    {"speedlines", {1, 1, 1, 1}, "", 0, PictureShape::SpeedLines},
    {"gaugering", {1, 1, 1, 1}, "", 0.5f, PictureShape::Ring, 0.14f},
    {"tapmark", {1, 1, 1, 1}, "", 0.5f, PictureShape::Ring, 0.2f},
    // the battle's cue over a good attack button points down at it; the combo mark says it chains
    {"notice", {1.00f, 1.00f, 1.00f, 1}, "!", 0.5f},
    {"cue", {1.00f, 1.00f, 1.00f, 1}, "▼", 0.5f},
    {"combo", {1.00f, 0.95f, 0.60f, 1}, "+", 0.5f},
    {"punch", {0.93f, 0.22f, 0.20f, 1}, "", 0.22f},
    {"kick", {0.22f, 0.78f, 0.30f, 1}, "", 0.22f},
    {"energy", {1.00f, 0.85f, 0.18f, 1}, "", 0.22f},
    {"health", {0.25f, 0.85f, 0.30f, 1}, "", 0.15f},
    {"shield", {0.35f, 0.70f, 1.00f, 1}, "", 0.5f},
    {"special", {1.00f, 0.55f, 0.12f, 1}, "★", 0.3f},
    {"gauge", {0.30f, 0.65f, 1.00f, 1}, "", 0.15f},
    {"star", {1.00f, 0.84f, 0.25f, 1}, "★", 0.5f},
    {"heart", {0.95f, 0.30f, 0.40f, 1}, "♥", 0.5f},
    {"check", {0.30f, 0.85f, 0.35f, 1}, "✓", 0.3f},
    {"close", {0.85f, 0.25f, 0.25f, 1}, "✕", 0.3f},
    {"cross", {0.85f, 0.25f, 0.25f, 1}, "✕", 0.3f},
    {"next", {0.95f, 0.95f, 0.95f, 1}, "▶", 0.3f},
    {"play", {0.95f, 0.95f, 0.95f, 1}, "▶", 0.3f},
    {"back", {0.95f, 0.95f, 0.95f, 1}, "◀", 0.3f},
    {"pause", {0.95f, 0.95f, 0.95f, 1}, "II", 0.3f},
    {"circle", {1.00f, 1.00f, 1.00f, 1}, "", 0.5f},
    {"round", {1.00f, 1.00f, 1.00f, 1}, "", 0.5f},
    {"card", {0.90f, 0.88f, 0.80f, 1}, "", 0.12f},
    {"panel", {0.92f, 0.92f, 0.95f, 1}, "", 0.08f},
    {"background", {0.92f, 0.92f, 0.95f, 1}, "", 0.0f},
};
// clang-format on

// Corners, as a fraction of the shorter side: a character's picture, a character's card, a
// picture of a name no rule knows.
constexpr float kCharacterCorner = 0.12f, kCharacterCardCorner = 0.08f, kPlaceholderCorner = 0.15f;
constexpr float kPlaceholderPale = 0.7f;   // how far a placeholder's hue is mixed toward white

}   // namespace

PictureLook plainLook(fc::Vec4 color, float cornerRadius, std::string glyph) {
    PictureLook look;
    look.color = color;
    look.glyph = std::move(glyph);
    look.cornerRadius = cornerRadius;
    return look;
}

PictureLook lookOfPicture(std::string_view picture) {
    if (content::namesCharacterPicture(picture)) {
        PictureLook look = plainLook(fc::Vec4(1), kCharacterCorner);
        look.character = content::characterPictureOf(picture);
        look.placeholder = !look.character;   // a name no character has
        if (look.character && look.character->kind == content::CharacterPictureKind::Card)
            look.cornerRadius = kCharacterCardCorner;
        return look;
    }
    std::string lower(picture);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const Rule& r : kRules)
        if (lower.find(r.word) != std::string::npos) {
            PictureLook look = plainLook(r.color, r.radius, r.glyph);
            look.shape = r.shape;
            look.hollow = r.hollow;
            look.softEdge = r.softEdge;
            return look;
        }
    // any other name: a light tint of its own, so the image's colour still reads true
    const std::uint32_t h = fnv1a32(lower);
    const auto byte = [h](int shift) { return static_cast<float>((h >> shift) & 0xff) / 255.0f; };
    const fc::Vec3 hue(byte(0), byte(8), byte(16));
    const fc::Vec3 c = glm::mix(hue, fc::Vec3(1), kPlaceholderPale);
    PictureLook look = plainLook(fc::Vec4(c, 1), kPlaceholderCorner);
    look.placeholder = true;
    return look;
}

}   // namespace frontend
