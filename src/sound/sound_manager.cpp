#include "src/sound/sound_manager.h"

#include <algorithm>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/mixer_group.h"
#include "engine/core/process_reset.h"
#include "engine/core/world.h"
#include "src/common/exceptions.h"
#include "src/common/logging/vimo_logger.h"
#include "src/sound/audible_sound.h"
#include "src/sound/sound_clip.h"
#include "src/sound/sound_layer.h"
#include "src/sound/sound_playlist.h"

namespace VimoUtils::Sound {

using Logger = Common::Logging::VIMOLogger;

namespace {

// Gives the warning in Play() a printable word for whichever argument is missing.
std::string describe(const std::shared_ptr<SoundClip>& clip) { return clip ? clip->Name() : "null"; }
std::string describe(const engine::Ref<engine::GameObject>& object) { return object ? object->name() : "null"; }

// Copies the matches in list order; the predicate gets a reference, so the list must hold no null
// entries.
template <class Pred>
std::vector<std::shared_ptr<AudibleSound>> select(const std::vector<std::shared_ptr<AudibleSound>>& sounds, Pred pred) {
    std::vector<std::shared_ptr<AudibleSound>> out;
    std::copy_if(sounds.begin(), sounds.end(), std::back_inserter(out), [&](const auto& s) { return pred(*s); });
    return out;
}

}  // namespace

// --- singleton

std::shared_ptr<SoundManager>& SoundManager::instance() {
    // A function-local static is built on first call, so use during static initialization
    // elsewhere does not depend on file order.
    static std::shared_ptr<SoundManager> current;
    return current;
}

SoundManager::SoundManager() {
    addLayer(BACKGROUND);
    addLayer(VOICE);
    // Clips added without naming a layer land on SFX.
    defaultLayer = addLayer(SFX);
}

std::shared_ptr<SoundManager> SoundManager::getInstance() {
    auto& slot = instance();
    const bool built = !slot;
    // The constructor is private, so std::make_shared cannot call it. Building the shared_ptr here
    // also enables shared_from_this().
    if (built) slot.reset(new SoundManager());
    auto manager = slot;  // handlers may reset the singleton meanwhile
    // Repeated on every call, so a manager built while no world existed gets its player object on
    // a later call. The slot is already filled when the event is raised, so a handler calling
    // getInstance() receives this manager instead of building another.
    manager->ensureDefaultPlayerObject();
    if (built) OnSoundManagerCreated.raise(*manager);
    return manager;
}

void SoundManager::reset() { instance().reset(); }

void SoundManager::ensureDefaultPlayerObject() {
    if (_defaultPlayerObject) return;
    if (auto* world = engine::World::currentOrNull()) _defaultPlayerObject = &world->createObject(DEFAULT_PLAYER_NAME);
}

// --- mixer

std::optional<std::string>& SoundManager::mixerName() {
    static std::optional<std::string> name;
    return name;
}

void SoundManager::setMixer(const engine::MixerGroup* mixer) {
    // Passing null clears the stored name, and mixerOn() then returns null without a search.
    mixerName() = mixer ? std::optional<std::string>(mixer->name()) : std::nullopt;
}

void SoundManager::setMixer(std::string groupName) { mixerName() = std::move(groupName); }

const engine::MixerGroup* SoundManager::mixerOn(engine::AudioMixer& deviceMixer) {
    const auto& name = mixerName();
    return name ? deviceMixer.findGroup(*name) : nullptr;
}

// --- layers

std::shared_ptr<SoundLayer> SoundManager::addLayer(const std::string& name) {
    return addLayer(std::make_shared<SoundLayer>(name));
}

std::shared_ptr<SoundLayer> SoundManager::addLayer(std::shared_ptr<SoundLayer> layer) {
    if (!layer) throw ArgumentNullException("Value cannot be null.", "layer");
    // Uniqueness matters because lookup returns the first match and getAudibleSoundsByLayer()
    // compares names only.
    if (getLayerByName(layer->Name()))
        throw ArgumentException("Layer names should be unique, layer with name " + layer->Name() + " already exists.",
                                "layer");
    layers.push_back(layer);
    return layer;
}

std::shared_ptr<SoundLayer> SoundManager::getLayerByName(const std::string& name) const {
    auto it = std::find_if(layers.begin(), layers.end(), [&](const auto& l) { return l->Name() == name; });
    return it == layers.end() ? nullptr : *it;
}

// --- registering clips

std::shared_ptr<SoundClip> SoundManager::addSound(const engine::AudioClip& clip) {
    return addSound(clip, defaultLayer);
}

std::shared_ptr<SoundClip> SoundManager::addSound(const engine::AudioClip& clip, const std::string& layerName) {
    // Resolved before anything is registered, so an unknown name leaves the manager unchanged.
    auto layer = getLayerByName(layerName);
    if (!layer) throw ArgumentException("There is no sound layer named " + layerName + ".", "layerName");
    return addSound(clip, layer);
}

std::shared_ptr<SoundClip> SoundManager::addSound(const engine::AudioClip& clip,
                                                  const std::shared_ptr<SoundLayer>& layer) {
    if (!layer) throw ArgumentNullException("Value cannot be null.", "layer");
    auto registered = std::make_shared<SoundClip>(clip);
    layer->addSound(registered);
    // This is the owning reference. The layer holds the clip weakly, so without it the clip would
    // vanish once the caller let go of the result.
    registeredClips.push_back(registered);
    return registered;
}

std::vector<std::shared_ptr<SoundClip>> SoundManager::addSounds(std::span<const engine::AudioClip> clips) {
    return addSounds(clips, defaultLayer);
}

std::vector<std::shared_ptr<SoundClip>> SoundManager::addSounds(std::span<const engine::AudioClip> clips,
                                                                const std::string& layerName) {
    std::vector<std::shared_ptr<SoundClip>> out;
    // The name is looked up per clip: an unknown one throws at the first clip, while an empty span
    // returns an empty list without checking the name.
    for (const auto& clip : clips) out.push_back(addSound(clip, layerName));
    return out;
}

std::vector<std::shared_ptr<SoundClip>> SoundManager::addSounds(std::span<const engine::AudioClip> clips,
                                                                const std::shared_ptr<SoundLayer>& layer) {
    std::vector<std::shared_ptr<SoundClip>> out;
    for (const auto& clip : clips) out.push_back(addSound(clip, layer));
    return out;
}

// --- playing

std::shared_ptr<AudibleSound> SoundManager::Play(const std::shared_ptr<SoundClip>& sound) {
    return Play(sound, _defaultPlayerObject, false);
}

std::shared_ptr<AudibleSound> SoundManager::Play(const std::shared_ptr<SoundClip>& sound,
                                                 engine::Ref<engine::GameObject> playOn, bool tryToReUse) {
    if (!sound || !playOn) {
        Logger::LogWarning("Invalid parameters:" + describe(sound) + "," + describe(playOn));
        return nullptr;
    }
    // The threshold triggers a cleanup and is not a hard limit. At the default of 200, a call that
    // finds 200 pooled sounds first drops the idle ones; if all are playing, the pool grows to
    // 201. Idle sounds dropped here are no longer candidates for reuse below.
    if (static_cast<int>(persistentAudibleList.size()) >= MaxAudioSourceThershold) CleanUp();
    const auto& layer = sound->ParentLayer();
    if (!layer) {
        Logger::LogWarning("Cannot play " + sound->Name() + " because it's not on a layer!");
        return nullptr;
    }
    // isActive() asks the current singleton, so a clip whose layer belongs to a manager forgotten
    // by reset() is refused.
    if (!layer->isActive()) {
        Logger::LogWarning("Cannot play " + sound->Name() +
                           " because its layer is not managed by SoundManager, returning null.");
        return nullptr;
    }
    std::shared_ptr<AudibleSound> played = tryToReUse ? reusableSound(*sound) : nullptr;
    if (played) played->Play();
    else
        played = AudibleSound::create(sound, playOn, shared_from_this());
    // A reused sound is already pooled, and the search keeps it from being listed twice.
    if (std::find(persistentAudibleList.begin(), persistentAudibleList.end(), played) == persistentAudibleList.end())
        persistentAudibleList.push_back(played);
    return played;
}

std::shared_ptr<AudibleSound> SoundManager::reusableSound(const SoundClip& sound) const {
    // Searches from the newest entry back. The clip is matched by address, so another registration
    // of the same asset is not reused.
    auto it = std::find_if(persistentAudibleList.rbegin(), persistentAudibleList.rend(),
                           [&](const auto& s) { return s->Sound().get() == &sound && !s->isPlaying(); });
    return it == persistentAudibleList.rend() ? nullptr : *it;
}

engine::Routine SoundManager::playAfter(std::shared_ptr<SoundManager> self, std::shared_ptr<SoundClip> sound,
                                        std::optional<engine::Ref<engine::GameObject>> playOn, double delayInSeconds) {
    // The coroutine frame holds its own copies of self and sound, so both outlive the wait even if
    // the singleton is reset meanwhile.
    co_await engine::Seconds{delayInSeconds};
    self->Play(sound, playOn ? *playOn : self->_defaultPlayerObject, false);
}

engine::Routine SoundManager::PlayWithDelay(std::shared_ptr<SoundClip> sound, engine::Ref<engine::GameObject> playOn,
                                            double delayInSeconds) {
    return playAfter(shared_from_this(), std::move(sound), std::move(playOn), delayInSeconds);
}

engine::Routine SoundManager::PlayWithDelay(std::shared_ptr<SoundClip> sound, double delayInSeconds) {
    return playAfter(shared_from_this(), std::move(sound), std::nullopt, delayInSeconds);
}

std::shared_ptr<SoundPlaylist> SoundManager::createPlaylist(std::vector<std::shared_ptr<SoundClip>> sounds) {
    // The default object is read now, at creation, whereas PlayWithDelay() without an object reads
    // it after the delay.
    return createPlaylist(std::move(sounds), _defaultPlayerObject);
}

std::shared_ptr<SoundPlaylist> SoundManager::createPlaylist(std::vector<std::shared_ptr<SoundClip>> sounds,
                                                            engine::Ref<engine::GameObject> playOn) {
    return std::make_shared<SoundPlaylist>(std::move(sounds), playOn);
}

// --- playing list and pool

void SoundManager::markPlaying(const std::shared_ptr<AudibleSound>& sound) {
    // A sound started twice is listed once, so queries do not return it twice.
    if (std::find(currentlyPlayingSounds.begin(), currentlyPlayingSounds.end(), sound) == currentlyPlayingSounds.end())
        currentlyPlayingSounds.push_back(sound);
}

void SoundManager::markNotPlaying(const AudibleSound* sound) {
    // Matching by raw pointer lets a sound be removed without a shared_ptr to it; one that is not
    // listed is ignored.
    std::erase_if(currentlyPlayingSounds, [&](const auto& s) { return s.get() == sound; });
}

std::vector<std::shared_ptr<AudibleSound>> SoundManager::getAudibleSoundByName(const std::string& name) const {
    return select(currentlyPlayingSounds, [&](const AudibleSound& s) { return s.Name() == name; });
}

std::vector<std::shared_ptr<AudibleSound>> SoundManager::getAudibleSoundsByLayer(const std::string& layerName) const {
    return select(currentlyPlayingSounds, [&](const AudibleSound& s) {
        // A sound without a clip or a layer matches no name. The conditional yields a temporary
        // shared_ptr, which the reference keeps alive to the end of the lambda.
        const auto& layer = s.Sound() ? s.Sound()->ParentLayer() : nullptr;
        return layer && layer->Name() == layerName;
    });
}

std::vector<std::shared_ptr<AudibleSound>> SoundManager::getAudibleSoundsByLayer(
    const std::shared_ptr<SoundLayer>& layer) const {
    // Compares by name, so a layer object from elsewhere with the same name finds this manager's
    // sounds; null gives an empty list.
    return layer ? getAudibleSoundsByLayer(layer->Name()) : std::vector<std::shared_ptr<AudibleSound>>{};
}

void SoundManager::StopAll() {
    // getAudibleSounds() returns a copy, which is needed because Stop() takes the sound out of the
    // live list.
    for (const auto& sound : getAudibleSounds()) sound->Stop();
}

bool SoundManager::IsPlaying(const std::shared_ptr<SoundClip>& soundClip) const {
    // Works on a copy so that a change to the list during isPlaying() cannot invalidate the
    // iteration.
    const auto snapshot = currentlyPlayingSounds;
    return std::any_of(snapshot.begin(), snapshot.end(),
                       [&](const auto& s) { return s->Sound() == soundClip && s->isPlaying(); });
}

void SoundManager::CleanUp() {
    // Loops over a copy because entries are erased from the pool on the way. With 200 pooled and 5
    // playing, 195 are destroyed and 5 remain.
    for (const auto& sound : getPooledSounds()) {
        if (sound->isPlaying()) continue;
        sound->CleanUp();
        std::erase(persistentAudibleList, sound);
    }
}

namespace {
const engine::ProcessReset resetForNextRun(&SoundManager::reset);
}  // namespace

}  // namespace VimoUtils::Sound
