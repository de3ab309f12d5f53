#pragma once
// One registration of an audio clip on a layer, with the clip's own gain (0..1).
// Create clips with std::make_shared (the manager's addSound does).
#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"

namespace VimoUtils::Sound {

class AudibleSound;
class SoundLayer;

class SoundClip : public std::enable_shared_from_this<SoundClip> {
public:
    explicit SoundClip(engine::AudioClip clip);

    const std::shared_ptr<SoundLayer>& ParentLayer() const { return _parentLayer; }
    // Moves the clip from its old layer's list to the new one's.
    void setParentLayer(const std::shared_ptr<SoundLayer>& layer);
    float RelativeVolume() const { return _relativeVolume; }
    // Takes effect on the next player created and at the next layer volume change.
    void setRelativeVolume(float volume);

    const engine::AudioClip& Clip() const { return _clip; }
    const std::string& Name() const { return _clip.name(); }
    double Length() const { return _clip.length(); }

    // Plays on the current manager's default object; none without a layer.
    std::shared_ptr<AudibleSound> Play();

private:
    std::shared_ptr<SoundLayer> _parentLayer;
    engine::AudioClip _clip;
    float _relativeVolume = 1;
};

}  // namespace VimoUtils::Sound
