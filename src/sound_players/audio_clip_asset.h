#pragma once
// Sound files of the packaged assets as engine resources ("Songs/cap1" finds Songs/cap1.ogg or .wav).
#include <memory>
#include <string_view>

#include "engine/audio/audio_clip.h"

namespace engine::platform {
class Resources;
}

namespace VimoUtils::Sound {

// Null when no sound file has that resource path or it cannot be decoded (then with a warning).
std::shared_ptr<const engine::AudioClip> loadAudioClipAsset(engine::platform::Resources& resources,
                                                            std::string_view resourcePath);

}  // namespace VimoUtils::Sound
