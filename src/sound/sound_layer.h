#pragma once
// A named volume (0..1) shared by the clips registered on it. Every assignment of the volume is
// announced, so playing sounds follow it at once. Create layers with std::make_shared.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"

namespace VimoUtils::Sound {

class SoundClip;

class SoundLayer : public std::enable_shared_from_this<SoundLayer> {
public:
    explicit SoundLayer(std::string name);
    // The clips' own layer is left as it is.
    SoundLayer(std::string name, const std::vector<std::shared_ptr<SoundClip>>& soundsList);

    // Raised on every assignment, with the stored (clamped) value.
    engine::Event<float> VolumeChangedEvent;

    const std::string& Name() const { return _name; }
    float Volume() const { return _volume; }
    void setVolume(float volume);
    // Whether the current sound manager manages this layer.
    bool isActive() const;

    // Registers the clip here and makes this its layer (moving it off its old layer).
    void addSound(const std::shared_ptr<SoundClip>& sound);
    std::vector<std::shared_ptr<SoundClip>> getSoundList() const;
    std::shared_ptr<SoundClip> getSoundByName(const std::string& name) const;
    bool hasSound(const std::shared_ptr<SoundClip>& sound) const;
    bool hasSound(const std::string& name) const;

private:
    friend class SoundClip;
    bool contains(const SoundClip* sound) const;
    void insert(const std::shared_ptr<SoundClip>& sound);
    void erase(const SoundClip* sound);

    std::string _name;
    float _volume = 1;
    // Weak: clips point at their layer, and whoever registered a clip keeps it alive.
    std::vector<std::weak_ptr<SoundClip>> sounds;
};

}  // namespace VimoUtils::Sound
