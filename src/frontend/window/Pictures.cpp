#include "frontend/window/Pictures.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

namespace frontend {
namespace {

struct Rule {
    const char* word;
    fc::Vec4 color;
    const char* glyph;
    float radius;
};

// First matching word wins; the words are looked for in the lower-cased name.
const Rule kRules[] = {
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
    {"cue", {1.00f, 1.00f, 1.00f, 1}, "!", 0.5f},
    {"combo", {1.00f, 0.95f, 0.60f, 1}, "", 0.5f},
    {"circle", {1.00f, 1.00f, 1.00f, 1}, "", 0.5f},
    {"round", {1.00f, 1.00f, 1.00f, 1}, "", 0.5f},
    {"card", {0.90f, 0.88f, 0.80f, 1}, "", 0.12f},
    {"panel", {0.92f, 0.92f, 0.95f, 1}, "", 0.08f},
    {"background", {0.92f, 0.92f, 0.95f, 1}, "", 0.0f},
};

std::uint32_t hashName(std::string_view s) {
    std::uint32_t h = 2166136261u;   // FNV-1a
    for (char c : s) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return h;
}

// A colour of the character's own, the same on its portrait and its card.
fc::Vec4 characterColour(std::string_view name) {
    const std::uint32_t h = hashName(name);
    return fc::Vec4(0.25f + (h & 0xff) / 400.0f, 0.25f + ((h >> 8) & 0xff) / 400.0f, 0.25f + ((h >> 16) & 0xff) / 400.0f, 1);
}

std::string initialsOf(std::string_view name) {
    std::string initials;
    bool wordStart = true;
    for (char c : name) {
        if (c == ' ') {
            wordStart = true;
        } else if (wordStart && initials.size() < 2 && std::isalpha(static_cast<unsigned char>(c))) {
            initials += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            wordStart = false;
        } else {
            wordStart = false;
        }
    }
    return initials;
}

}  // namespace

PictureLook lookOfPicture(std::string_view picture) {
    // "portrait:NAME": a character's portrait, its initials on a colour of its own.
    constexpr std::string_view kPortrait = "portrait:";
    if (picture.substr(0, kPortrait.size()) == kPortrait) {
        const std::string_view name = picture.substr(kPortrait.size());
        return PictureLook{characterColour(name), initialsOf(name), 0.2f};
    }
    // "card:NAME": a character's card, its whole name on the same colour.
    constexpr std::string_view kCard = "card:";
    if (picture.substr(0, kCard.size()) == kCard) {
        const std::string_view name = picture.substr(kCard.size());
        return PictureLook{characterColour(name), std::string(name), 0.1f};
    }
    std::string lower(picture);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const Rule& r : kRules)
        if (lower.find(r.word) != std::string::npos) return PictureLook{r.color, r.glyph, r.radius};
    // any other name: a light tint of its own, so the image's colour still reads true
    const std::uint32_t h = hashName(lower);
    const fc::Vec3 hue((h & 0xff) / 255.0f, ((h >> 8) & 0xff) / 255.0f, ((h >> 16) & 0xff) / 255.0f);
    const fc::Vec3 c = glm::mix(hue, fc::Vec3(1), 0.7f);
    return PictureLook{fc::Vec4(c, 1), "", 0.15f};
}

}  // namespace frontend
