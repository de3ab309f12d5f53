/*
 * Loads the question and the fruit words as clips on the voice layer when the component starts,
 * then plays them on two triggers: a click on the relisten button and a tap reported by a crate.
 * Both end in say, which cuts off a voice still playing and stays silent once the game is dead.
 */
#include "content/demo/games/jars/jars_voice.h"

#include "src/events/pointer_subscription.h"
#include "src/games/jars/clickable_crate.h"
#include "src/games/jars/jar_fruit_manager.h"
#include "src/sound/audible_sound.h"
#include "src/sound/sound_manager.h"

namespace demo::games {

using VimoUtils::Sound::SoundManager;

void JarsVoice::start() {
    manager_ = SoundManager::getInstance();
    if (!question.empty()) questionSound_ = manager_->addSound(question, SoundManager::VOICE);
    // An empty word still takes a slot, as a null clip, so that a crate's fruit index keeps
    // matching its word; say drops the null.
    for (const engine::AudioClip& word : fruitWords)
        wordSounds_.push_back(word.empty() ? nullptr : manager_->addSound(word, SoundManager::VOICE));
    VimoUtils::Events::listenToPointer(*this, relistenButton.get(),
                                       [this](engine::GameObject*, VimoUtils::Events::MouseEventType type) {
                                           if (type != VimoUtils::Events::MouseEventType::CLICK) return;
                                           if (questionSound_ && !manager_->IsPlaying(questionSound_))
                                               say(questionSound_);
                                       });
    for (const auto& crate : crates)
        listen(crate->OnCrateClickDelegate, [this](ClickableCrate* tapped) {
            const auto index = static_cast<std::size_t>(tapped->CrateFruitIndex());
            // A negative fruit index turns into a huge number in the cast and fails this test too.
            if (index < wordSounds_.size()) say(wordSounds_[index]);
        });
    say(questionSound_);
}

void JarsVoice::say(const std::shared_ptr<VimoUtils::Sound::SoundClip>& sound) {
    const JarFruitManager* game = JarFruitManager::Instance();
    if (!sound || (game && game->gameIsDead)) return;
    // One voice at a time: a new word cuts the last one short.
    for (const auto& playing : manager_->getAudibleSoundsByLayer(SoundManager::VOICE)) playing->Stop();
    manager_->Play(sound);
}

void JarsVoice::remapReferences(const engine::ReferenceMap& map) {
    map.remap(relistenButton);
    for (auto& crate : crates) map.remap(crate);
}

}  // namespace demo::games
