#pragma once
// All sound goes through the sound manager: clips are registered on named volume layers and played
// as AudibleSounds on scene objects. A per-scene singleton: built on first use, forgotten by reset()
// and whenever a sound processor is destroyed (every scene change), rebuilt by the next getInstance().
//
// Volumes: start-up subscribes to OnSoundManagerCreated and sets the three layers of each new manager;
// a settings change sets getInstance()->getLayerByName(SFX)->setVolume(v) (and so on), which every
// playing sound of that layer follows at once.
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {
class AudioMixer;
class MixerGroup;
}  // namespace engine

namespace VimoUtils::Sound {

class AudibleSound;
class SoundClip;
class SoundLayer;
class SoundManagerEventProccessor;
class SoundPlaylist;

class SoundManager : public std::enable_shared_from_this<SoundManager> {
public:
    static constexpr const char* BACKGROUND = "BACKGROUND";
    static constexpr const char* VOICE = "VOICE";
    static constexpr const char* SFX = "SFX";
    static constexpr const char* DEFAULT_PLAYER_NAME = "DEFAULT_SOUND_PLAYER";

    // Raised when getInstance() has built a new manager (its layers are still at volume 1).
    static inline engine::Event<SoundManager&> OnSoundManagerCreated;

    // Callers may keep the returned manager after a reset; it keeps working on its own lists.
    static std::shared_ptr<SoundManager> getInstance();
    // Forgets the singleton; nothing is stopped or destroyed.
    static void reset();
    // Routes every audio player created afterwards to this group (none: the master). Kept by name, so
    // it is found again on whichever device the world has when a player is created.
    static void setMixer(const engine::MixerGroup* mixer);
    static void setMixer(std::string groupName);
    static const engine::MixerGroup* mixerOn(engine::AudioMixer& deviceMixer);

    std::shared_ptr<SoundLayer> addLayer(const std::string& name);
    // Throws ArgumentException when a layer of that name exists.
    std::shared_ptr<SoundLayer> addLayer(std::shared_ptr<SoundLayer> layer);
    std::vector<std::shared_ptr<SoundLayer>> getLayers() const { return layers; }
    std::shared_ptr<SoundLayer> getLayerByName(const std::string& name) const;

    // Every call makes a new registration. A layer name that does not exist throws ArgumentException.
    std::shared_ptr<SoundClip> addSound(const engine::AudioClip& clip);
    std::shared_ptr<SoundClip> addSound(const engine::AudioClip& clip, const std::string& layerName);
    std::shared_ptr<SoundClip> addSound(const engine::AudioClip& clip, const std::shared_ptr<SoundLayer>& layer);
    std::vector<std::shared_ptr<SoundClip>> addSounds(std::span<const engine::AudioClip> clips);
    std::vector<std::shared_ptr<SoundClip>> addSounds(std::span<const engine::AudioClip> clips,
                                                      const std::string& layerName);
    std::vector<std::shared_ptr<SoundClip>> addSounds(std::span<const engine::AudioClip> clips,
                                                      const std::shared_ptr<SoundLayer>& layer);

    // None (with a warning) for bad parameters or a clip whose layer this system does not manage.
    std::shared_ptr<AudibleSound> Play(const std::shared_ptr<SoundClip>& sound);
    std::shared_ptr<AudibleSound> Play(const std::shared_ptr<SoundClip>& sound, engine::Ref<engine::GameObject> playOn,
                                       bool tryToReUse);
    // Not started: the caller runs it on a component of its own.
    engine::Routine PlayWithDelay(std::shared_ptr<SoundClip> sound, engine::Ref<engine::GameObject> playOn,
                                  double delayInSeconds);
    engine::Routine PlayWithDelay(std::shared_ptr<SoundClip> sound, double delayInSeconds);
    // A playlist over the clips, playing on `playOn` or on the default object.
    std::shared_ptr<SoundPlaylist> createPlaylist(std::vector<std::shared_ptr<SoundClip>> sounds);
    std::shared_ptr<SoundPlaylist> createPlaylist(std::vector<std::shared_ptr<SoundClip>> sounds,
                                                  engine::Ref<engine::GameObject> playOn);

    std::vector<std::shared_ptr<AudibleSound>> getAudibleSounds() const { return currentlyPlayingSounds; }
    std::vector<std::shared_ptr<AudibleSound>> getAudibleSoundByName(const std::string& name) const;
    std::vector<std::shared_ptr<AudibleSound>> getAudibleSoundsByLayer(const std::string& layerName) const;
    std::vector<std::shared_ptr<AudibleSound>> getAudibleSoundsByLayer(const std::shared_ptr<SoundLayer>& layer) const;
    // The pool of sounds Play returned that CleanUp has not dropped yet.
    std::vector<std::shared_ptr<AudibleSound>> getPooledSounds() const { return persistentAudibleList; }

    void StopAll();
    // This very registration (not the asset) is playing.
    bool IsPlaying(const std::shared_ptr<SoundClip>& soundClip) const;
    // Destroys the players of the idle sounds of the pool and drops them from it.
    void CleanUp();

    engine::GameObject* defaultPlayerObject() const { return _defaultPlayerObject.get(); }

    std::shared_ptr<SoundLayer> defaultLayer;
    int MaxAudioSourceThershold = 200;

private:
    friend class AudibleSound;
    SoundManager();
    static std::shared_ptr<SoundManager>& instance();
    static std::optional<std::string>& mixerName();
    // Without `playOn`: the default object at the moment of playing.
    static engine::Routine playAfter(std::shared_ptr<SoundManager> self, std::shared_ptr<SoundClip> sound,
                                     std::optional<engine::Ref<engine::GameObject>> playOn, double delayInSeconds);
    void ensureDefaultPlayerObject();
    std::shared_ptr<AudibleSound> reusableSound(const SoundClip& sound) const;
    // Kept by AudibleSound::Play, completion, Pause and Stop.
    void markPlaying(const std::shared_ptr<AudibleSound>& sound);
    void markNotPlaying(const AudibleSound* sound);

    // Layers and registrations first, so sounds are gone before the layers they listen to.
    std::vector<std::shared_ptr<SoundLayer>> layers;
    std::vector<std::shared_ptr<SoundClip>> registeredClips;
    std::vector<std::shared_ptr<AudibleSound>> currentlyPlayingSounds;
    std::vector<std::shared_ptr<AudibleSound>> persistentAudibleList;
    engine::Ref<engine::GameObject> _defaultPlayerObject;
};

}  // namespace VimoUtils::Sound
