#include "frontend/window/SoundSynth.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

namespace frontend {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kDt = 1.0f / kSampleRate;

struct Noise {
    std::uint32_t state;
    float next() {   // -1..1
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / 8388608.0f - 1.0f;
    }
};

std::uint32_t hashName(std::string_view s) {
    std::uint32_t h = 2166136261u;
    for (char c : s) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return h;
}

struct Lowpass {
    float y = 0, a;
    explicit Lowpass(float cutoff) : a(1 - std::exp(-2 * kPi * cutoff * kDt)) {}
    float step(float x) { return y += a * (x - y); }
};

int samplesFor(float seconds) { return static_cast<int>(seconds * kSampleRate); }

std::vector<float> punch(Noise& n, float pitch, float body) {
    std::vector<float> out(samplesFor(0.22f));
    Lowpass lp(2500);
    float phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = i * kDt;
        const float f = pitch * body * (1.0f + 2.0f * std::exp(-t * 40));   // thump drops in pitch
        phase += 2 * kPi * f * kDt;
        const float thump = std::sin(phase) * std::exp(-t * 18);
        const float smack = lp.step(n.next()) * std::exp(-t * 45);
        out[i] = 0.8f * thump + 0.9f * smack;
    }
    return out;
}

std::vector<float> grunt(Noise& n, float pitch) {
    std::vector<float> out(samplesFor(0.28f));
    Lowpass lp(900), lp2(900);
    float phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = i * kDt;
        const float env = std::min(1.0f, t * 40) * std::exp(-t * 7);
        phase += (110 * pitch + 25 * std::sin(t * 30)) * kDt;
        const float saw = 2 * (phase - std::floor(phase)) - 1;
        out[i] = lp2.step(lp.step(saw + 0.15f * n.next())) * env * 2.2f;
    }
    return out;
}

std::vector<float> cry(Noise& n, float pitch) {
    std::vector<float> out(samplesFor(0.75f));
    Lowpass lp(1800);
    float phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = i * kDt;
        const float env = std::min(1.0f, t * 20) * std::exp(-t * 3);
        const float f = pitch * (620 - 380 * t / 0.75f) * (1 + 0.03f * std::sin(t * 2 * kPi * 7));
        phase += f * kDt;
        const float saw = 2 * (phase - std::floor(phase)) - 1;
        out[i] = lp.step(saw + 0.1f * n.next()) * env;
    }
    return out;
}

std::vector<float> whoosh(Noise& n, float pitch) {
    std::vector<float> out(samplesFor(0.38f));
    float low = 0, band = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = i * kDt / 0.38f;
        const float cutoff = (300 + 2200 * std::sin(kPi * t)) * pitch;   // a state-variable sweep
        const float f = 2 * std::sin(kPi * cutoff * kDt);
        const float high = n.next() - low - 0.6f * band;
        band += f * high;
        low += f * band;
        out[i] = band * std::sin(kPi * t) * 1.4f;
    }
    return out;
}

std::vector<float> boom(Noise& n, float pitch) {
    std::vector<float> out(samplesFor(1.3f));
    Lowpass lp(400), lp2(300);
    float phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = i * kDt;
        phase += 2 * kPi * (48 * pitch + 60 * std::exp(-t * 8)) * kDt;
        const float rumble = lp2.step(lp.step(n.next())) * 3.0f;
        out[i] = (0.7f * std::sin(phase) + rumble) * std::exp(-t * 3.2f) * std::min(1.0f, t * 300);
    }
    return out;
}

std::vector<float> ring(float pitch) {
    std::vector<float> out(samplesFor(0.5f));
    const float partials[4] = {1.0f, 2.76f, 5.40f, 8.93f};   // a struck plate is not harmonic
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = i * kDt;
        float s = 0;
        for (int k = 0; k < 4; ++k)
            s += std::sin(2 * kPi * 520 * pitch * partials[k] * t) * std::exp(-t * (6 + 4 * k)) / (k + 1);
        out[i] = s * 0.6f;
    }
    return out;
}

std::vector<float> energy(float pitch) {
    std::vector<float> out(samplesFor(0.9f));
    float phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = i * kDt;
        phase += 2 * kPi * pitch * (220 + 660 * t) * kDt;
        const float env = std::min(1.0f, t * 10) * std::min(1.0f, (0.9f - t) * 10);
        out[i] = std::sin(phase) * (0.6f + 0.4f * std::sin(2 * kPi * 18 * t)) * env * 0.6f;
    }
    return out;
}

std::vector<float> click(float pitch) {
    std::vector<float> out(samplesFor(0.05f));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = i * kDt;
        const float sq = std::sin(2 * kPi * 1300 * pitch * t) > 0 ? 1.0f : -1.0f;
        out[i] = sq * std::exp(-t * 90) * 0.5f;
    }
    return out;
}

std::vector<float> card(Noise& n) {
    std::vector<float> out(samplesFor(0.12f));
    Lowpass lp(5000);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = i * kDt;
        out[i] = lp.step(n.next()) * std::exp(-t * 30) * std::min(1.0f, t * 400) * 0.8f;
    }
    return out;
}

// Notes as semitones from A4; a soft square lead.
void addNote(std::vector<float>& out, float start, float length, int semitone, float gain, bool square) {
    const float f = 440 * std::pow(2.0f, semitone / 12.0f);
    const int a = samplesFor(start), b = std::min<int>(samplesFor(start + length), static_cast<int>(out.size()));
    for (int i = a; i < b; ++i) {
        const float t = (i - a) * kDt;
        const float env = std::min(1.0f, t * 200) * std::exp(-t * 3) * std::min(1.0f, (b - i) * kDt * 100);
        const float ph = f * t;
        const float wave =
            square ? ((ph - std::floor(ph)) < 0.5f ? 0.6f : -0.6f) : 4 * std::fabs(ph - std::floor(ph + 0.5f)) - 1;
        out[i] += wave * env * gain;
    }
}

void addDrum(std::vector<float>& out, Noise& n, float start, bool snare) {
    const int a = samplesFor(start), len = samplesFor(snare ? 0.12f : 0.18f);
    float phase = 0;
    for (int i = 0; i < len && a + i < static_cast<int>(out.size()); ++i) {
        const float t = i * kDt;
        phase += 2 * kPi * (55 + 90 * std::exp(-t * 30)) * kDt;
        out[a + i] += snare ? n.next() * std::exp(-t * 25) * 0.35f : std::sin(phase) * std::exp(-t * 14) * 0.7f;
    }
}

std::vector<float> theme(Noise& n, bool battle) {
    const float beat = battle ? 60.0f / 150 : 60.0f / 100;
    const int bars = 4;
    std::vector<float> out(samplesFor(beat * 4 * bars));
    // chord roots per bar (semitones from A4) and the chord's shape
    const int majorRoots[4] = {-9, -2, 0, -4};     // C G A(m) F
    const int minorRoots[4] = {-12, -4, -7, -5};   // A F D E
    const int* roots = battle ? minorRoots : majorRoots;
    for (int bar = 0; bar < bars; ++bar) {
        const int root = roots[bar];
        const bool minorChord = battle ? bar != 3 : bar == 2;
        const int third = minorChord ? 3 : 4;
        const float t0 = bar * 4 * beat;
        for (int b = 0; b < 4; ++b) addNote(out, t0 + b * beat, beat * 0.9f, root - 24, 0.35f, false);   // bass
        const int arp[4] = {0, third, 7, 12};
        const int steps = battle ? 16 : 8;
        for (int s = 0; s < steps; ++s) {
            const float len = 4 * beat / steps;
            addNote(out, t0 + s * len, len * 0.8f, root + arp[(s * (battle ? 3 : 1)) % 4], 0.12f, true);
        }
        if (battle)
            for (int b = 0; b < 4; ++b) {
                addDrum(out, n, t0 + b * beat, false);
                if (b % 2 == 1) addDrum(out, n, t0 + b * beat, true);
            }
    }
    return out;
}

std::vector<float> arpeggio(bool up, float pitch) {
    std::vector<float> out(samplesFor(1.0f));
    const int notes[4] = {0, 4, 7, 12};
    for (int i = 0; i < 4; ++i)
        addNote(out, i * 0.15f, i == 3 ? 0.5f : 0.15f, (up ? notes[i] : -notes[i]) + static_cast<int>(pitch), 0.7f,
                true);
    return out;
}

bool has(const std::string& s, std::initializer_list<const char*> words) {
    for (const char* w : words)
        if (s.find(w) != std::string::npos) return true;
    return false;
}

}   // namespace

SoundKind soundKindOf(std::string_view clip) {
    std::string s(clip);
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (has(s, {"theme", "music", "bgm", "song"}))
        return has(s, {"battle", "fight", "boss"}) ? SoundKind::BattleTheme : SoundKind::SelectionTheme;
    if (has(s, {"click", "button", "tap", "press"})) return SoundKind::Click;
    if (has(s, {"kick"})) return SoundKind::Kick;
    if (has(s, {"punch", "hit", "smack", "impact", "slap"})) return SoundKind::Punch;
    if (has(s, {"grunt", "hurt", "ugh", "pain", "groan"})) return SoundKind::Grunt;
    if (has(s, {"cry", "scream", "die", "death", "yell", "shout", "roar"})) return SoundKind::Cry;
    if (has(s, {"whoosh", "swoosh", "swing", "dash", "wind", "run", "slide"})) return SoundKind::Whoosh;
    if (has(s, {"boom", "explo", "blast", "bomb", "beam", "special", "crash"})) return SoundKind::Boom;
    if (has(s, {"shield", "block", "clang", "metal"})) return SoundKind::Shield;
    if (has(s, {"energy", "charge", "power", "aura"})) return SoundKind::Energy;
    if (has(s, {"card", "flip", "shuffle", "deal"})) return SoundKind::Card;
    if (has(s, {"win", "victory", "unlock", "fusion"})) return SoundKind::Win;
    if (has(s, {"lose", "lost", "defeat", "fail"})) return SoundKind::Lose;
    return SoundKind::Blip;
}

SynthSound synthesise(std::string_view clip) {
    const std::uint32_t h = hashName(clip);
    Noise n{h | 1u};
    const float pitch = 0.85f + 0.3f * ((h >> 16) & 0xff) / 255.0f;   // each name its own voice
    SynthSound out{soundKindOf(clip), {}};
    std::vector<float> f;
    switch (out.kind) {
    case SoundKind::Punch: f = punch(n, pitch, 1.0f); break;
    case SoundKind::Kick: f = punch(n, pitch, 0.6f); break;
    case SoundKind::Grunt: f = grunt(n, pitch); break;
    case SoundKind::Cry: f = cry(n, pitch); break;
    case SoundKind::Whoosh: f = whoosh(n, pitch); break;
    case SoundKind::Boom: f = boom(n, pitch); break;
    case SoundKind::Shield: f = ring(pitch); break;
    case SoundKind::Energy: f = energy(pitch); break;
    case SoundKind::Click: f = click(pitch); break;
    case SoundKind::Card: f = card(n); break;
    case SoundKind::Win: f = arpeggio(true, 0); break;
    case SoundKind::Lose: f = arpeggio(false, 0); break;
    case SoundKind::SelectionTheme: f = theme(n, false); break;
    case SoundKind::BattleTheme: f = theme(n, true); break;
    case SoundKind::Blip: {
        f.resize(samplesFor(0.12f));
        for (std::size_t i = 0; i < f.size(); ++i)
            f[i] = std::sin(2 * kPi * 660 * pitch * i * kDt) * std::exp(-i * kDt * 25) * 0.5f;
        break;
    }
    }
    out.samples.resize(f.size());
    for (std::size_t i = 0; i < f.size(); ++i)
        out.samples[i] = static_cast<std::int16_t>(std::clamp(f[i], -1.0f, 1.0f) * 30000);
    return out;
}

}   // namespace frontend
