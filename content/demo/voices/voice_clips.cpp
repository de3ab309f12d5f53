/*
 * Turns words and game sounds into file names and paths under the assets folder, and loads clips
 * from there. The load functions ask the world for its platform service and give nothing when none
 * is configured or the file cannot be decoded. The OrSilence functions wrap them and fall back to
 * a silent clip, so their callers get a clip either way.
 */
#include "content/demo/voices/voice_clips.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/console_log.h"
#include "engine/core/world.h"
#include "engine/platform/platform_services.h"
#include "src/common/string_utils.h"

namespace demo::voices {

std::string clipName(std::string_view word) {
    std::string name = VimoUtils::Common::StringUtils::NormalizeFileName(word);
    // Only A to Z are lowered, by hand, so the result does not depend on the locale and other
    // bytes pass unchanged.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return name;
}

std::filesystem::path voicePath(const std::filesystem::path& assets, std::string_view clipName) {
    return assets / "voice" / (std::string(clipName) + ".wav");
}

std::filesystem::path gameSoundPath(const std::filesystem::path& assets, GameSound sound) {
    const char* file = sound == GameSound::Good ? "good.wav" : sound == GameSound::Bad ? "bad.wav" : "tap.wav";
    return assets / "sounds" / file;
}

namespace {
std::optional<engine::AudioClip> load(const std::filesystem::path& file) {
    std::string error;
    // Scenes load many clips that are heard only if the child taps there: read again when played.
    auto clip = engine::AudioClip::fromFileWhenUsed(file, &error);
    if (!clip) engine::ConsoleLog::warning("Cannot load the sound " + file.string() + ": " + error);
    return clip;
}

engine::AudioClip silence(std::string name, float seconds) {
    constexpr int kRate = 22050;
    // One channel of zeros: 0.1 seconds gives 2205 samples, 1 second 22050.
    return engine::AudioClip(
        std::move(name), engine::PcmBuffer{kRate, 1, std::vector<float>(static_cast<std::size_t>(kRate * seconds))});
}

// Null without a configured platform service; the loads then return nothing without logging a
// warning.
const std::filesystem::path* assetsOf(engine::World& world) {
    auto* platform = world.findService<engine::platform::PlatformServices>();
    return platform && platform->configured() ? &platform->folders().assets : nullptr;
}
}  // namespace

std::optional<engine::AudioClip> loadVoice(engine::World& world, std::string_view name) {
    const auto* assets = assetsOf(world);
    return assets ? load(voicePath(*assets, name)) : std::nullopt;
}

std::optional<engine::AudioClip> loadGameSound(engine::World& world, GameSound sound) {
    const auto* assets = assetsOf(world);
    return assets ? load(gameSoundPath(*assets, sound)) : std::nullopt;
}

engine::AudioClip voiceOrSilence(engine::World& world, std::string_view clipName) {
    if (auto clip = loadVoice(world, clipName)) return *clip;
    return silence(std::string(clipName), 1);
}

engine::AudioClip gameSoundOrSilence(engine::World& world, GameSound sound) {
    if (auto clip = loadGameSound(world, sound)) return *clip;
    // Only the stem matters here, so an empty assets path will do: "sounds/good.wav" gives "good",
    // the name a loaded clip would have.
    return silence(gameSoundPath({}, sound).stem().string(), 0.1f);
}

}  // namespace demo::voices
