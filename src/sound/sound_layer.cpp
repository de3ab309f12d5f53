/*
 * Keeps a volume and a list of weak clip references, and answers lookups from that list. A clip
 * joins through addSound(), which lets the clip switch its own layer and call back into insert()
 * and erase(). Clips that have died are skipped when reading and removed at the next insert or
 * erase.
 */
#include "src/sound/sound_layer.h"

#include <algorithm>

#include "engine/audio/unit_gain.h"
#include "src/sound/sound_clip.h"
#include "src/sound/sound_manager.h"

namespace VimoUtils::Sound {

SoundLayer::SoundLayer(std::string name) : _name(std::move(name)) {}

SoundLayer::SoundLayer(std::string name, const std::vector<std::shared_ptr<SoundClip>>& soundsList)
    : _name(std::move(name)) {
    for (const auto& clip : soundsList)
        if (clip) sounds.push_back(clip);
}

void SoundLayer::setVolume(float volume) {
    _volume = engine::clampUnitGain(volume);
    VolumeChangedEvent.raise(_volume);
}

bool SoundLayer::isActive() const {
    auto layers = SoundManager::getInstance()->getLayers();
    // Compares by identity, so a layer of the same name in another manager does not count.
    // getInstance() builds a manager if there is none.
    return std::find(layers.begin(), layers.end(), shared_from_this()) != layers.end();
}

void SoundLayer::addSound(const std::shared_ptr<SoundClip>& sound) {
    if (!sound) return;
    // setParentLayer() returns early for an unchanged layer, so a clip that already points here is
    // inserted directly.
    if (sound->ParentLayer().get() != this) sound->setParentLayer(shared_from_this());
    else
        insert(sound);
}

std::vector<std::shared_ptr<SoundClip>> SoundLayer::getSoundList() const {
    std::vector<std::shared_ptr<SoundClip>> out;
    for (const auto& weak : sounds)
        if (auto clip = weak.lock()) out.push_back(std::move(clip));
    return out;
}

std::shared_ptr<SoundClip> SoundLayer::getSoundByName(const std::string& name) const {
    // With duplicate names the earliest listed clip wins; clips without audio are passed over.
    for (const auto& weak : sounds)
        if (auto clip = weak.lock(); clip && !clip->Clip().empty() && clip->Name() == name) return clip;
    return nullptr;
}

bool SoundLayer::hasSound(const std::shared_ptr<SoundClip>& sound) const { return contains(sound.get()); }

bool SoundLayer::contains(const SoundClip* sound) const {
    // The null test matters: an expired entry locks to null and would otherwise match a null
    // argument.
    return sound && std::any_of(sounds.begin(), sounds.end(), [&](const auto& w) { return w.lock().get() == sound; });
}

bool SoundLayer::hasSound(const std::string& name) const { return getSoundByName(name) != nullptr; }

void SoundLayer::insert(const std::shared_ptr<SoundClip>& sound) {
    // Pruning here keeps dead entries from piling up as clips come and go.
    std::erase_if(sounds, [](const auto& w) { return w.expired(); });
    if (!contains(sound.get())) sounds.push_back(sound);
}

void SoundLayer::erase(const SoundClip* sound) {
    std::erase_if(sounds, [&](const auto& w) { return w.expired() || w.lock().get() == sound; });
}

}  // namespace VimoUtils::Sound
