/*
 * Says the fruit's name when a crate reports a click. Starting up registers the words on the voice
 * layer, with a null in place of an empty clip so that positions still match fruit indexes, and
 * then listens to the crates.
 */
#include "content/demo/games/jars/jars_voice.h"

#include "src/games/jars/clickable_crate.h"
#include "src/games/jars/jar_fruit_manager.h"
#include "src/sound/audible_sound.h"
#include "src/sound/sound_manager.h"

namespace demo::games::jars {

using VimoUtils::Sound::SoundManager;

void JarsVoice::start() {
    manager_ = SoundManager::getInstance();
    for (const engine::AudioClip& word : fruitWords)
        wordSounds_.push_back(word.empty() ? nullptr : manager_->addSound(word, SoundManager::VOICE));
    for (const auto& crate : crates)
        listen(crate->OnCrateClickDelegate, [this](ClickableCrate* tapped) {
            // A negative index becomes a huge unsigned number here, so the one bound check below
            // turns it away as well.
            const auto index = static_cast<std::size_t>(tapped->CrateFruitIndex());
            if (index < wordSounds_.size()) say(wordSounds_[index]);
        });
}

void JarsVoice::say(const std::shared_ptr<VimoUtils::Sound::SoundClip>& sound) {
    const JarFruitManager* game = JarFruitManager::Instance();
    // Checked before the running voices are stopped, so a fruit without a word does not cut off
    // the one being spoken.
    if (!sound || (game && game->gameIsDead)) return;
    // One voice at a time: a new word cuts the last one short.
    for (const auto& playing : manager_->getAudibleSoundsByLayer(SoundManager::VOICE)) playing->Stop();
    manager_->Play(sound);
}

void JarsVoice::remapReferences(const engine::ReferenceMap& map) {
    for (auto& crate : crates) map.remap(crate);
}

}  // namespace demo::games::jars
