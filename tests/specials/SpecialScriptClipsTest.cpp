// The authored "Special" clips of every character: the cues come in the order the move needs,
// and every cue is received by the special-move components the character carries.
#include <map>
#include <string>
#include <typeindex>

#include "SpecialScriptFixture.h"
#include "content/CharacterStats.h"
#include "content/FighterAnimation.h"
#include "content/FighterController.h"
#include "content/SceneParts.h"
#include "content/SpecialMoments.h"
#include "platform/Animator.h"
#include "platform/Operations.h"
#include "specials/SpecialMove.h"

namespace specials_test {

constexpr float kFrame = 1.0f / 30.0f;

// first and last time of each operation in the clip
struct Span {
    float first = -1, last = -1;
};
std::map<std::string, Span> spans(const fc::Clip& clip) {
    std::map<std::string, Span> t;
    for (const auto& m : clip.moments) {
        Span& s = t[m.operation];
        if (s.first < 0) s.first = m.time;
        s.last = m.time;
    }
    return t;
}

// Every switch-on the members know, with the switch-off that must follow it. (A FireJack or
// sword beam goes at the hit, and the smashes share the planes' name: those pairs are checked
// for their order only, below.)
const std::pair<const char*, const char*> kOrderOnly[] = {
    {"BeamOn", "BeamOff"}, {"LeftPro2", "DestroyPlanesNow"}, {"LeftPro4", "DestroyPlanesNow"}};
const std::pair<const char*, const char*> kOnBeforeOff[] = {
    {"AuraOn", "AuraOff"},
    {"Aura2On", "Aura2Off"},
    {"N3BeamOn", "N3BeamOff"},
    {"N3RayOn", "N3RayOff"},
    {"SpawnWeapon", "DestroyWeapon"},
    {"InitialOn", "InitialOff"},
    {"StarkMessing", "InitialOff"},
    {"ChangeSkin", "SpecialHit"},
    {"LeftSwordOn", "SwordOff"},
    {"RightSwordOn", "SwordOff"},
    {"SwordOn", "SwordOff"},
    {"BlasterOn", "BlasterOff"},
    {"RayOn", "RayOff"},
    {"SpawnFlames", "DestroyFlames"},
    {"SpawnAura", "DestroyAura"},
    {"SpawnAura2", "DestroyAura2"},
    {"SpecialHit", "SpecialEnd"},
};

void expectClipInOrder(const fc::Clip& clip) {
    EXPECT_FALSE(clip.loop);
    ASSERT_FALSE(clip.moments.empty());
    EXPECT_EQ(clip.moments.back().operation, "SpecialEnd") << "the hand-back is the last event";
    EXPECT_LE(clip.moments.back().time, clip.length);
    const auto t = spans(clip);
    ASSERT_TRUE(t.count("SpecialHit") && t.count("SpecialEnd"));
    EXPECT_EQ(t.at("SpecialHit").first, t.at("SpecialHit").last) << "one hit";
    EXPECT_EQ(t.at("SpecialEnd").first, t.at("SpecialEnd").last) << "one hand-back";
    for (auto [on, off] : kOnBeforeOff) {
        if (!t.count(on)) continue;
        SCOPED_TRACE(std::string(on) + " before " + off);
        ASSERT_TRUE(t.count(off)) << "switched on and never off";
        EXPECT_GE(t.at(off).last - t.at(on).last, kFrame);
    }
    for (auto [on, off] : kOrderOnly)
        if (t.count(on) && t.count(off)) {
            EXPECT_GE(t.at(off).last - t.at(on).last, kFrame) << on << " before " << off;
        }
}

TEST_F(SpecialScript, EveryCharactersClipKeepsTheRequiredOrder) {
    for (float authoredLength : {0.0f, 1.5f, 4.0f}) {   // 0: the controller has no "Special" yet
        for (int pick = 0; pick < content::kCharacterCount; ++pick) {
            SCOPED_TRACE("pick " + std::to_string(pick) + ", clip " + std::to_string(authoredLength) + " s");
            fc::AnimatorController c;
            c.states.emplace_back("idle", fc::Clip{});
            if (authoredLength > 0) {
                fc::Clip special;
                special.length = authoredLength;
                c.states.emplace_back("Special", special);
            }
            content::addSpecialMoments(c, pick);
            const fc::Clip* clip = c.clip("Special");
            ASSERT_NE(clip, nullptr);
            expectClipInOrder(*clip);
        }
    }
}

// The authored characters themselves: every template's own clip is in order, the special-move
// member the content assigns sits beside the animator, and every keyed moment reaches it.
TEST_F(SpecialScript, EveryAuthoredCharacterCarriesItsOwnMemberAndReceivesEveryCue) {
    std::map<std::string, int> members;
    for (int pick = 0; pick < content::kCharacterCount; ++pick) {
        SCOPED_TRACE("pick " + std::to_string(pick));
        fc::Log log;
        const auto controller = content::fighterController(pick, log);
        EXPECT_EQ(log.contentFaultCount(), 0);
        const fc::Clip* clip = controller->clip("Special");
        ASSERT_NE(clip, nullptr);
        expectClipInOrder(*clip);

        fc::GameObject* character = world->instantiate(content::characterStats(pick).templateName);
        ASSERT_NE(character, nullptr);
        auto* anim = character->getComponentInChildren<fc::Animator>(true);
        ASSERT_NE(anim, nullptr);
        auto* move = anim->gameObject().getComponent<SpecialMove>();
        ASSERT_NE(move, nullptr) << "the special move sits beside the animator its clip calls";
        const char* expected = content::specialMemberName(content::specialMember(pick));
        EXPECT_NE(std::string(typeid(*move).name()).find(expected), std::string::npos) << expected;
        members[expected]++;
        for (const auto& m : clip->moments) {
            bool received = false;
            for (const auto& comp : anim->gameObject().components()) {
                const fc::Component& c = *comp;
                received = received || fc::Operations::has(std::type_index(typeid(c)), m.operation);
            }
            EXPECT_TRUE(received) << m.operation << " reaches no component";
        }
        character->destroy();
        frames(1);
    }
    EXPECT_EQ(members.size(), 16u) << "every member is carried by some character";
    expectNoContentFaults();
}

}   // namespace specials_test
