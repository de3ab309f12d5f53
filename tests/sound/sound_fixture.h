#pragma once
// A headless world with a fresh sound manager, quarter-second frames and captured console lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/backend/null/headless_runner.h"
#include "engine/core/console_log.h"
#include "engine/core/world.h"
#include "src/sound/audible_sound.h"
#include "src/sound/sound_clip.h"
#include "src/sound/sound_layer.h"
#include "src/sound/sound_manager.h"
#include "tests/support/log_capture.h"

namespace sound_test {

// `seconds` of a constant mono signal; quarter seconds are exact at this rate.
inline engine::AudioClip clip(const std::string& name, double seconds = 1.0, int rate = 8000, float value = 0.5f) {
    engine::PcmBuffer pcm;
    pcm.sampleRate = rate;
    pcm.channels = 1;
    // The length in samples is seconds times rate, cut to a whole number: 0.25 s at 8000 gives
    // 2000.
    pcm.samples.assign(static_cast<std::size_t>(seconds * rate), value);
    return engine::AudioClip(name, std::move(pcm));
}

class SoundTest : public ::testing::Test {
protected:
    using Manager = VimoUtils::Sound::SoundManager;

    void SetUp() override {
        Manager::reset();
        log.clear();
        manager = Manager::getInstance();
    }
    void TearDown() override {
        Manager::reset();
        Manager::setMixer(nullptr);
    }

    bool logged(engine::LogKind kind, const std::string& text) const { return log.count({kind, text}) > 0; }
    static std::size_t players(const engine::GameObject& object) {
        return object.getComponents<engine::AudioSource>().size();
    }
    bool listed(const std::shared_ptr<VimoUtils::Sound::AudibleSound>& sound) const {
        auto playing = manager->getAudibleSounds();
        return std::count(playing.begin(), playing.end(), sound) == 1;
    }

    engine::World world;
    engine::HeadlessRunner runner{world, 0.25};
    std::shared_ptr<Manager> manager;
    vimo_test::LogCapture log;
};

}  // namespace sound_test
