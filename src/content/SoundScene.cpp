// The sound manager and its audio sources: one object per source, each with its own clip. Music
// loops; voices and effects play once.
//
// Objects others may use:
//   "SoundManager"        the manager (SoundManager)
//   "Sound.<Field>"       each audio source, named after the manager's field ("Sound.FightMusic")
// Wired from other parts: "EnemySelectionScreen" (enemyPick: the mission cue plays only while it
// is shown).
#include <string>
#include <vector>

#include "app/SoundManager.h"
#include "content/SceneParts.h"
#include "platform/Audio.h"

namespace content {
namespace {

// Builds the game's audio objects from one table and hands each of them to the manager. A row
// pairs a name and clip settings with a pointer to the manager member that is to hold the source,
// so a single loop can fill members that have different names. The build step makes the manager
// first and then one child object per row. The wire step finds that manager again by name and
// gives it an object that this part does not make, so it needs the build step to have run.
struct SoundRow {
    // Plain text that the compiler does not check against the member in the next column, so a
    // renamed member needs its string changed by hand too.
    const char* field;   // the manager's field, also the object name's tail
    // Says which member to fill and holds no source itself; it gains meaning only when applied to
    // a manager object with ".*".
    SoundManager::Source SoundManager::*source;
    const char* clip;
    float volume;   // 0..1
    // True just for the three music rows: selection, fight and game over.
    bool loop;
};

// Every source of the manager, in its declaration order.
const std::vector<SoundRow>& soundTable() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. A new source needs a row here, or the build loop leaves its member untouched. If two
    // rows named the same member, both objects would be made but the later row would win.
    static const std::vector<SoundRow> rows{
        {"SelectionMusic", &SoundManager::SelectionMusic, "music_selection", 0.55f, true},
        {"Punch1", &SoundManager::Punch1, "punch_1", 1.0f, false},
        {"Punch2", &SoundManager::Punch2, "punch_2", 1.0f, false},
        {"Punch3", &SoundManager::Punch3, "punch_3", 1.0f, false},
        {"Punch4", &SoundManager::Punch4, "punch_4", 1.0f, false},
        {"FightMusic", &SoundManager::FightMusic, "music_fight", 0.5f, true},
        {"ChooseYourHero", &SoundManager::ChooseYourHero, "voice_choose_hero", 0.9f, false},
        {"ChooseYourPartner", &SoundManager::ChooseYourPartner, "voice_choose_partner", 0.9f, false},
        {"ChooseYourMission", &SoundManager::ChooseYourMission, "voice_choose_mission", 0.9f, false},
        {"IntroSound", &SoundManager::IntroSound, "intro_sting", 0.9f, false},
        {"ButtonClick1", &SoundManager::ButtonClick1, "button_click", 0.7f, false},
        {"PulseSound", &SoundManager::PulseSound, "pulse", 0.8f, false},
        {"FlipCard", &SoundManager::FlipCard, "card_flip", 0.8f, false},
        {"GameOverSound", &SoundManager::GameOverSound, "music_game_over", 0.6f, true},
        {"GetHit1", &SoundManager::GetHit1, "grunt_1", 0.9f, false},
        {"GetHit2", &SoundManager::GetHit2, "grunt_2", 0.9f, false},
        {"GetHit3", &SoundManager::GetHit3, "grunt_3", 0.9f, false},
        {"GetHit4", &SoundManager::GetHit4, "grunt_4", 0.9f, false},
        {"GetHit5", &SoundManager::GetHit5, "grunt_5", 0.9f, false},
        {"Howl1", &SoundManager::Howl1, "howl_1", 0.9f, false},
        {"Howl2", &SoundManager::Howl2, "howl_2", 0.9f, false},
        {"Howl3", &SoundManager::Howl3, "howl_3", 0.9f, false},
        {"Howl4", &SoundManager::Howl4, "howl_4", 0.9f, false},
        {"Ah1", &SoundManager::Ah1, "cry_1", 0.9f, false},
        {"Ah2", &SoundManager::Ah2, "cry_2", 0.9f, false},
        {"Ah3", &SoundManager::Ah3, "cry_3", 0.9f, false},
        {"Result", &SoundManager::Result, "result", 0.9f, false},
        {"Aura1", &SoundManager::Aura1, "aura", 0.8f, false},
        {"correctButton", &SoundManager::correctButton, "button_correct", 0.8f, false},
        {"wrongButton", &SoundManager::wrongButton, "button_wrong", 0.8f, false},
        {"goToFightScene", &SoundManager::goToFightScene, "to_fight", 0.9f, false},
        {"actionButtonSource", &SoundManager::actionButtonSource, "button_action", 0.8f, false},
        {"starkMess", &SoundManager::starkMess, "special_stark", 0.9f, false},
        {"spiderShot", &SoundManager::spiderShot, "special_web_shot", 0.9f, false},
        {"BoomSound", &SoundManager::BoomSound, "boom", 1.0f, false},
        {"ProjectileSound", &SoundManager::ProjectileSound, "projectile", 0.9f, false},
        {"PlaneFlyBy", &SoundManager::PlaneFlyBy, "fly_by", 0.9f, false},
        {"GroundHit", &SoundManager::GroundHit, "ground_hit", 1.0f, false},
        {"RoarsSound", &SoundManager::RoarsSound, "roar", 1.0f, false},
        {"SwisshSound", &SoundManager::SwisshSound, "swish_1", 0.8f, false},
        {"IJReady", &SoundManager::IJReady, "special_ready", 0.9f, false},
        {"MissileLaunch", &SoundManager::MissileLaunch, "missile_launch", 0.9f, false},
        {"WeFight", &SoundManager::WeFight, "voice_we_fight", 0.9f, false},
        {"RevealUlt", &SoundManager::RevealUlt, "special_reveal", 0.9f, false},
        {"Swissh2Sound", &SoundManager::Swissh2Sound, "swish_2", 0.8f, false},
        {"evilLaugh", &SoundManager::evilLaugh, "evil_laugh", 0.9f, false},
        {"TestSound", &SoundManager::TestSound, "test_tone", 0.5f, false},
    };
    return rows;
}

class SoundPart : public ScenePart {
public:
    void build(SceneBuild& b) override {
        fc::GameObject& managerObject = b.world.createObject("SoundManager");
        auto& manager = managerObject.addComponent<SoundManager>();
        for (const SoundRow& row : soundTable()) {
            // The explicit std::string is needed because two C strings cannot be joined with "+".
            // Passing the manager's object as parent groups the sources under it.
            fc::GameObject& o = b.world.createObject(std::string("Sound.") + row.field, &managerObject);
            auto& source = o.addComponent<fc::AudioSource>();
            source.clip = row.clip;
            source.volume = row.volume;
            source.loop = row.loop;
            // The "." binds tighter than ".*", so this reads as manager.*(row.source). For the
            // "Punch1" row it sets manager.Punch1 to the source just added.
            manager.*row.source = &source;
        }
        // Set after the component is added, so these two values replace whatever defaults the
        // manager was constructed with.
        manager.checksound = false;
        manager.timerDelay = 0.2f;
    }

    void wire(SceneBuild& b) override {
        // Must use the same name and component type as the build step, which is what makes this
        // lookup succeed.
        auto* manager = b.get("SoundManager").getComponent<SoundManager>();
        manager->enemyPick = b.tryGet("EnemySelectionScreen");
    }
};

}   // namespace

// The class sits in an unnamed namespace, so other files can obtain it only through this function.
// Each call makes a new part, owned by the caller.
std::unique_ptr<ScenePart> soundPart() { return std::make_unique<SoundPart>(); }

}   // namespace content
