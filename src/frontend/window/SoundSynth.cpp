#include "frontend/window/SoundSynth.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "frontend/window/Fnv.h"

namespace frontend {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kDt = 1.0f / kSampleRate;

// A linear congruential generator with the common 32-bit constants; its top 24 bits as -1..1.
constexpr std::uint32_t kNoiseMultiplier = 1664525u, kNoiseIncrement = 1013904223u;
constexpr float kNoiseHalfRange = 8388608.0f;   // 2^23, half of what 24 bits count

struct Noise {
    std::uint32_t state;
    float next() {   // -1..1
        state = state * kNoiseMultiplier + kNoiseIncrement;
        return static_cast<float>(state >> 8) / kNoiseHalfRange - 1.0f;
    }
};

struct Lowpass {
    float y = 0, a;
    explicit Lowpass(float cutoff) : a(1 - std::exp(-2 * kPi * cutoff * kDt)) {}
    float step(float x) { return y += a * (x - y); }
};

int samplesFor(float seconds) { return static_cast<int>(seconds * kSampleRate); }

// Lengths in seconds, pitches and cutoffs in Hz, decays and attacks as rates per second, gains as
// fractions of full scale.

// A punch (a kick is the same with less body): a thump falling in pitch under a smack of noise.
constexpr float kPunchLength = 0.22f, kPunchSmackCutoff = 2500;
constexpr float kPunchThumpGain = 0.8f, kPunchSmackGain = 0.9f;

std::vector<float> punch(Noise& n, float pitch, float body) {
    std::vector<float> out(samplesFor(kPunchLength));
    Lowpass lp(kPunchSmackCutoff);
    float phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) * kDt;
        const float f = pitch * body * (1.0f + 2.0f * std::exp(-t * 40));   // thump drops in pitch
        phase += 2 * kPi * f * kDt;
        const float thump = std::sin(phase) * std::exp(-t * 18);
        const float smack = lp.step(n.next()) * std::exp(-t * 45);
        out[i] = kPunchThumpGain * thump + kPunchSmackGain * smack;
    }
    return out;
}

// A grunt: a low sawtooth voice, wobbling, with some breath in it, through two lowpasses.
constexpr float kGruntLength = 0.28f, kGruntCutoff = 900;
constexpr float kGruntPitch = 110, kGruntWobble = 25, kGruntWobbleRate = 30;   // Hz, Hz, radians a second
constexpr float kGruntBreath = 0.15f, kGruntGain = 2.2f;

std::vector<float> grunt(Noise& n, float pitch) {
    std::vector<float> out(samplesFor(kGruntLength));
    Lowpass lp(kGruntCutoff), lp2(kGruntCutoff);
    float phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) * kDt;
        const float env = std::min(1.0f, t * 40) * std::exp(-t * 7);
        phase += (kGruntPitch * pitch + kGruntWobble * std::sin(t * kGruntWobbleRate)) * kDt;
        const float saw = 2 * (phase - std::floor(phase)) - 1;
        out[i] = lp2.step(lp.step(saw + kGruntBreath * n.next())) * env * kGruntGain;
    }
    return out;
}

// A cry: a sawtooth falling from 620 Hz to 240 Hz over its length, with vibrato and breath.
constexpr float kCryLength = 0.75f, kCryCutoff = 1800, kCryBreath = 0.1f;

std::vector<float> cry(Noise& n, float pitch) {
    std::vector<float> out(samplesFor(kCryLength));
    Lowpass lp(kCryCutoff);
    float phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) * kDt;
        const float env = std::min(1.0f, t * 20) * std::exp(-t * 3);
        const float f = pitch * (620 - 380 * t / kCryLength) * (1 + 0.03f * std::sin(t * 2 * kPi * 7));
        phase += f * kDt;
        const float saw = 2 * (phase - std::floor(phase)) - 1;
        out[i] = lp.step(saw + kCryBreath * n.next()) * env;
    }
    return out;
}

// A whoosh: noise through a band-pass that sweeps up and back down once.
constexpr float kWhooshLength = 0.38f, kWhooshGain = 1.4f;

std::vector<float> whoosh(Noise& n, float pitch) {
    std::vector<float> out(samplesFor(kWhooshLength));
    float low = 0, band = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) * kDt / kWhooshLength;
        const float cutoff = (300 + 2200 * std::sin(kPi * t)) * pitch;   // a state-variable sweep
        const float f = 2 * std::sin(kPi * cutoff * kDt);
        const float high = n.next() - low - 0.6f * band;
        band += f * high;
        low += f * band;
        out[i] = band * std::sin(kPi * t) * kWhooshGain;
    }
    return out;
}

// A boom: a falling sine over a rumble of twice-filtered noise; a sharp attack, a long decay.
constexpr float kBoomLength = 1.3f, kBoomRumbleCutoff = 400, kBoomRumbleCutoff2 = 300;
constexpr float kBoomPitch = 48, kBoomPitchDrop = 60, kBoomPitchDropRate = 8;   // the drop is gone in ~0.3 s
constexpr float kBoomToneGain = 0.7f, kBoomDecay = 3.2f, kBoomAttack = 300;

std::vector<float> boom(Noise& n, float pitch) {
    std::vector<float> out(samplesFor(kBoomLength));
    Lowpass lp(kBoomRumbleCutoff), lp2(kBoomRumbleCutoff2);
    float phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) * kDt;
        phase += 2 * kPi * (kBoomPitch * pitch + kBoomPitchDrop * std::exp(-t * kBoomPitchDropRate)) * kDt;
        const float rumble = lp2.step(lp.step(n.next())) * 3.0f;
        out[i] =
            (kBoomToneGain * std::sin(phase) + rumble) * std::exp(-t * kBoomDecay) * std::min(1.0f, t * kBoomAttack);
    }
    return out;
}

// A shield's ring: the four partials of a struck plate, each higher one dying faster and quieter.
constexpr float kRingLength = 0.5f, kRingPitch = 520, kRingGain = 0.6f;
constexpr int kRingDecay = 6, kRingDecayStep = 4;   // the lowest partial's, and how much more each next one's

std::vector<float> ring(float pitch) {
    std::vector<float> out(samplesFor(kRingLength));
    const float partials[4] = {1.0f, 2.76f, 5.40f, 8.93f};   // a struck plate is not harmonic
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) * kDt;
        float s = 0;
        for (int k = 0; k < 4; ++k)
            s += std::sin(2 * kPi * kRingPitch * pitch * partials[k] * t) *
                 std::exp(-t * static_cast<float>(kRingDecay + kRingDecayStep * k)) / static_cast<float>(k + 1);
        out[i] = s * kRingGain;
    }
    return out;
}

// Energy gathering: a sine rising from 220 Hz by 660 Hz a second, trembling 18 times a second.
constexpr float kEnergyLength = 0.9f, kEnergyPitch = 220, kEnergyRise = 660, kEnergyGain = 0.6f;
constexpr float kTremoloRate = 18, kTremoloFloor = 0.6f, kTremoloDepth = 0.4f;

std::vector<float> energy(float pitch) {
    std::vector<float> out(samplesFor(kEnergyLength));
    float phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) * kDt;
        phase += 2 * kPi * pitch * (kEnergyPitch + kEnergyRise * t) * kDt;
        const float env = std::min(1.0f, t * 10) * std::min(1.0f, (kEnergyLength - t) * 10);
        const float tremolo = kTremoloFloor + kTremoloDepth * std::sin(2 * kPi * kTremoloRate * t);
        out[i] = std::sin(phase) * tremolo * env * kEnergyGain;
    }
    return out;
}

// A button's click: a square wave gone in a few milliseconds.
constexpr float kClickLength = 0.05f, kClickPitch = 1300, kClickDecay = 90;

std::vector<float> click(float pitch) {
    std::vector<float> out(samplesFor(kClickLength));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) * kDt;
        const float sq = std::sin(2 * kPi * kClickPitch * pitch * t) > 0 ? 1.0f : -1.0f;
        out[i] = sq * std::exp(-t * kClickDecay) * 0.5f;
    }
    return out;
}

// A card's flip: a tick of bright noise.
constexpr float kCardLength = 0.12f, kCardCutoff = 5000, kCardDecay = 30, kCardAttack = 400, kCardGain = 0.8f;

std::vector<float> card(Noise& n) {
    std::vector<float> out(samplesFor(kCardLength));
    Lowpass lp(kCardCutoff);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) * kDt;
        out[i] = lp.step(n.next()) * std::exp(-t * kCardDecay) * std::min(1.0f, t * kCardAttack) * kCardGain;
    }
    return out;
}

// Notes as semitones from A4; a soft square lead.
void addNote(std::vector<float>& out, float start, float length, int semitone, float gain, bool square) {
    const float f = 440 * std::pow(2.0f, static_cast<float>(semitone) / 12.0f);
    const int a = samplesFor(start), b = std::min<int>(samplesFor(start + length), static_cast<int>(out.size()));
    for (int i = a; i < b; ++i) {
        const float t = static_cast<float>(i - a) * kDt;
        const float env =
            std::min(1.0f, t * 200) * std::exp(-t * 3) * std::min(1.0f, static_cast<float>(b - i) * kDt * 100);
        const float ph = f * t;
        const float wave =
            square ? ((ph - std::floor(ph)) < 0.5f ? 0.6f : -0.6f) : 4 * std::fabs(ph - std::floor(ph + 0.5f)) - 1;
        out[i] += wave * env * gain;
    }
}

// The battle theme's drums: a kick (a sine falling from 145 Hz to 55 Hz) and a snare (noise).
constexpr float kKickDrumLength = 0.18f, kKickDrumPitch = 55, kKickDrumPitchDrop = 90, kKickDrumPitchDropRate = 30;
constexpr float kKickDrumDecay = 14, kKickDrumGain = 0.7f;
constexpr float kSnareLength = 0.12f, kSnareDecay = 25, kSnareGain = 0.35f;

void addDrum(std::vector<float>& out, Noise& n, float start, bool snare) {
    const int a = samplesFor(start), len = samplesFor(snare ? kSnareLength : kKickDrumLength);
    float phase = 0;
    for (int i = 0; i < len && a + i < static_cast<int>(out.size()); ++i) {
        const float t = static_cast<float>(i) * kDt;
        phase += 2 * kPi * (kKickDrumPitch + kKickDrumPitchDrop * std::exp(-t * kKickDrumPitchDropRate)) * kDt;
        out[a + i] += snare ? n.next() * std::exp(-t * kSnareDecay) * kSnareGain
                            : std::sin(phase) * std::exp(-t * kKickDrumDecay) * kKickDrumGain;
    }
}

// The themes: four bars of bass on the beat under an arpeggio of the bar's chord; the battle's
// quicker, in minor, with drums.
constexpr float kSecondsPerMinute = 60.0f;
constexpr int kBattleTempo = 150, kSelectionTempo = 100;     // beats a minute
constexpr int kTwoOctaves = 24;                              // semitones
constexpr float kBassNoteLength = 0.9f, kBassGain = 0.35f;   // the length as a part of its beat
constexpr float kArpNoteLength = 0.8f, kArpGain = 0.12f;     // the length as a part of its step

std::vector<float> theme(Noise& n, bool battle) {
    const float beat = battle ? kSecondsPerMinute / kBattleTempo : kSecondsPerMinute / kSelectionTempo;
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
        const float t0 = static_cast<float>(bar * 4) * beat;
        for (int b = 0; b < 4; ++b)
            addNote(out, t0 + static_cast<float>(b) * beat, beat * kBassNoteLength, root - kTwoOctaves, kBassGain,
                    false);
        const int arp[4] = {0, third, 7, 12};
        const int steps = battle ? 16 : 8;
        for (int s = 0; s < steps; ++s) {
            const float len = 4 * beat / static_cast<float>(steps);
            addNote(out, t0 + static_cast<float>(s) * len, len * kArpNoteLength, root + arp[(s * (battle ? 3 : 1)) % 4],
                    kArpGain, true);
        }
        if (battle)
            for (int b = 0; b < 4; ++b) {
                addDrum(out, n, t0 + static_cast<float>(b) * beat, false);
                if (b % 2 == 1) addDrum(out, n, t0 + static_cast<float>(b) * beat, true);
            }
    }
    return out;
}

// A win or a loss: four notes up or down a major chord, the last held.
constexpr float kFanfareStep = 0.15f, kFanfareGain = 0.7f;

std::vector<float> arpeggio(bool up, float pitch) {
    std::vector<float> out(samplesFor(1.0f));
    const int notes[4] = {0, 4, 7, 12};
    for (int i = 0; i < 4; ++i)
        addNote(out, static_cast<float>(i) * kFanfareStep, i == 3 ? 0.5f : kFanfareStep,
                (up ? notes[i] : -notes[i]) + static_cast<int>(pitch), kFanfareGain, true);
    return out;
}

bool has(const std::string& s, std::initializer_list<const char*> words) {
    for (const char* w : words)
        if (s.find(w) != std::string::npos) return true;
    return false;
}

// Anything else: a beep.
constexpr float kBlipLength = 0.12f, kBlipPitch = 660, kBlipDecay = 25;

constexpr float kKickBody = 0.6f;     // a kick is a punch this much lower
constexpr float kFullScale = 30000;   // a sample of 1 in 16 bits, a little below the top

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
    const std::uint32_t h = fnv1a32(clip);
    Noise n{h | 1u};
    const float pitch = 0.85f + 0.3f * static_cast<float>((h >> 16) & 0xff) / 255.0f;   // each name its own voice
    SynthSound out{soundKindOf(clip), {}};
    std::vector<float> f;
    switch (out.kind) {
    case SoundKind::Punch: f = punch(n, pitch, 1.0f); break;
    case SoundKind::Kick: f = punch(n, pitch, kKickBody); break;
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
        f.resize(samplesFor(kBlipLength));
        for (std::size_t i = 0; i < f.size(); ++i) {
            const float at = static_cast<float>(i);   // negated as a size it would count down from 2^64
            f[i] = std::sin(2 * kPi * kBlipPitch * pitch * at * kDt) * std::exp(-at * kDt * kBlipDecay) * 0.5f;
        }
        break;
    }
    }
    out.samples.resize(f.size());
    for (std::size_t i = 0; i < f.size(); ++i)
        out.samples[i] = static_cast<std::int16_t>(std::clamp(f[i], -1.0f, 1.0f) * kFullScale);
    return out;
}

}   // namespace frontend
