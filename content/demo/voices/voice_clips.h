#pragma once
// Where the demo's generated sounds are: spoken words and prompts in "voice/<name>.wav", the short
// game sounds in "sounds/". A picture's word and its clip share one name.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"

namespace engine {
class World;
}

namespace demo::voices {

// The clip (and picture) name of a word: lower case, no diacritics, blanks as "_" ("cartofi prăjiți" ->
// "cartofi_prajiti").
std::string clipName(std::string_view word);

std::filesystem::path voicePath(const std::filesystem::path& assets, std::string_view clipName);

enum class GameSound { Good, Bad, Tap };
std::filesystem::path gameSoundPath(const std::filesystem::path& assets, GameSound sound);

// The clip from the world's packaged assets, named as its file; nothing (and a warning) when it is missing.
std::optional<engine::AudioClip> loadVoice(engine::World& world, std::string_view clipName);
std::optional<engine::AudioClip> loadGameSound(engine::World& world, GameSound sound);

// The same, or a short silence of the same name, so a scene builds and plays without the media.
engine::AudioClip voiceOrSilence(engine::World& world, std::string_view clipName);
engine::AudioClip gameSoundOrSilence(engine::World& world, GameSound sound);

}  // namespace demo::voices
