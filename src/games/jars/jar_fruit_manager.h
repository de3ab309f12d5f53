#pragma once
// The fruit pattern game's controller: lays out a row of jars with a repeating pattern of fruits, asks
// for the covered jar's fruit among the crates and, after the last jar, moves to the next level.
// Three levels with their own kind of pattern make a game; a wrong crate costs a life.
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "src/interface/game/product_main_game_script.h"

namespace VimoUtils::Visual {
class ParticleSystemCleaner;
}
class ClickableCrate;
class JarSequence;

class JarFruitManager : public Scripts::Interface::MainGameScript {
public:
    static constexpr float JAR_INTEGRATION_DELAY = 0.15f;  // between two jars fading in or out
    static constexpr float LEVEL_DONE_DELAY = 1.0f;        // the stars' moment before the fruits go

    // Where a level is: jars fading in, asking for covered jars, or the burst and fade-out. Crates
    // answer only while asking.
    enum class LevelPhase { LayingOut, Asking, LevelDone };

    // The single controller of the scene; null when there is none.
    static JarFruitManager* Instance();

    void LoadJarOrder();
    void SetupCrates(const std::vector<int>& orderList);
    engine::Routine IntegrateJarsAsync(std::vector<int> finalList);
    void OnCrateClickDelegate(ClickableCrate* crate);
    // The jar just before the first inactive one; the last jar (and `reachedLastJar`) when all are active.
    JarSequence* GetCurrentAskedJar();
    // The first inactive jar, or null.
    JarSequence* GetNextJar() const;
    engine::Routine IntegrateAsync(engine::Ref<JarSequence> askedJarSequence);
    engine::Routine LevelDone_JarsResetRoutine();

    LevelPhase phase() const { return _phase; }
    // Index of the jar now asked for, read without touching `reachedLastJar`; -1 without jars.
    int askedJarIndex() const;

    void remapReferences(const engine::ReferenceMap& map) override;

    engine::Ref<VimoUtils::GameUtil::LifeHUD> lifeHud;
    engine::AudioClip _elementClickClip;                            // wrong crate
    engine::AudioClip _elementPickupClip;                           // right crate
    engine::Ref<VimoUtils::Visual::ParticleSystemCleaner> starsFX;  // template, copied at every level's end
    std::vector<engine::Ref<ClickableCrate>> crates;
    std::vector<engine::Ref<JarSequence>> jarSequences;  // left to right
    std::vector<int> sequenceLevelCount;                 // per level, the length of the repeating unit
    int activedJarCount = 5;
    int jarCount = 8;
    int levelIndex = 0;

    std::shared_ptr<VimoUtils::Sound::SoundManager> _sManager;
    std::shared_ptr<VimoUtils::Sound::SoundClip> elementClickSoundclip;
    std::shared_ptr<VimoUtils::Sound::SoundClip> elementPickupSoundclip;
    bool reachedLastJar = false;

protected:
    void awake() override;
    void start() override;

private:
    static engine::Ref<JarFruitManager>& instance();
    // Throws ArgumentException when the levels, jars and crates cannot make a solvable game.
    void checkSetup() const;
    bool anyJarInTransition() const;

    LevelPhase _phase = LevelPhase::LayingOut;
};
