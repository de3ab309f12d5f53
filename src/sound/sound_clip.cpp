/*
 * Ties a clip to at most one layer at a time and plays it through the current manager. The clip's
 * layer pointer and the layer's list are changed together in setParentLayer(), which
 * SoundLayer::addSound() also uses.
 */
#include "src/sound/sound_clip.h"

#include "engine/audio/unit_gain.h"
#include "src/sound/sound_layer.h"
#include "src/sound/sound_manager.h"

namespace VimoUtils::Sound {

SoundClip::SoundClip(engine::AudioClip clip) : _clip(std::move(clip)) {}

void SoundClip::setParentLayer(const std::shared_ptr<SoundLayer>& layer) {
    if (layer == _parentLayer) return;
    if (_parentLayer) _parentLayer->erase(this);
    if (layer) layer->insert(shared_from_this());
    _parentLayer = layer;
}

void SoundClip::setRelativeVolume(float volume) { _relativeVolume = engine::clampUnitGain(volume); }

std::shared_ptr<AudibleSound> SoundClip::Play() {
    if (!_parentLayer) return nullptr;
    // Puts the clip back if its layer's list lacks it; insert() ignores one already listed.
    _parentLayer->insert(shared_from_this());
    return SoundManager::getInstance()->Play(shared_from_this());
}

}  // namespace VimoUtils::Sound
