/*
 * Turns packaged sound files into engine clips by giving the resource system a decoding loader and
 * then asking it for the path.
 */
#include "src/sound_players/audio_clip_asset.h"

#include <string>

#include "engine/platform/resources.h"
#include "src/common/logging/vimo_logger.h"

namespace VimoUtils::Sound {

std::shared_ptr<const engine::AudioClip> loadAudioClipAsset(engine::platform::Resources& resources,
                                                            std::string_view resourcePath) {
    // The engine has no clip loader of its own; registering again only replaces the same one.
    resources.registerLoader<engine::AudioClip>(
        {".ogg", ".wav", ".flac"}, [](const std::filesystem::path& file) -> std::shared_ptr<engine::AudioClip> {
            // The decoder's own message ends up in the warning with the file name; the null
            // returned then reaches the caller as a failed load.
            std::string error;
            auto clip = engine::AudioClip::fromFile(file, &error);
            if (!clip) {
                Common::Logging::VIMOLogger::LogWarning("Cannot read the sound " + file.string() + ": " + error);
                return nullptr;
            }
            return std::make_shared<engine::AudioClip>(std::move(*clip));
        });
    // The loader has to be registered before this line, since this call is what runs it.
    return resources.load<engine::AudioClip>(resourcePath);
}

}  // namespace VimoUtils::Sound
