#pragma once
// The controller of a song scene: plays song number globalIndex ("Songs/cap" + number) on the voice
// layer, with play, pause and stop buttons, a seek bar that follows the song and can be dragged, and a
// volume slider that is the movie volume setting. The back object returns to the chapter screen.
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace engine::ui {
class Button;
class Slider;
}  // namespace engine::ui

namespace VimoUtils::Sound {
class AudibleSound;
class SoundClip;
class SoundManager;
}  // namespace VimoUtils::Sound

namespace VimoUtils::Visual {
class ObjectSequence;
}

namespace VimoUtils::Interface {

class AudioPlayer : public engine::Component {
public:
    static inline int globalIndex = 1;

    void Play();
    void Pause();
    void Stop();

    engine::Ref<engine::GameObject> backBtn;
    engine::Ref<Visual::ObjectSequence> image;
    engine::Ref<engine::ui::Button> playButton;
    engine::Ref<engine::ui::Button> stopButton;
    engine::Ref<engine::ui::Button> pauseButton;
    engine::Ref<engine::ui::Slider> seekBar;
    engine::Ref<engine::ui::Slider> volume;

    bool seeking = false;
    std::shared_ptr<Sound::SoundManager> sManager;
    std::shared_ptr<Sound::SoundClip> mainClip;
    std::shared_ptr<Sound::AudibleSound> sound;
    std::shared_ptr<const engine::AudioClip> rAudio;

    void remapReferences(const engine::ReferenceMap& map) override;

protected:
    // Throws ArgumentNullException when a button or slider is not set.
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    void showPlaying(bool playing);
    void soundComplete(Sound::AudibleSound& completed);
    void volumeChanged(float value);
};

}  // namespace VimoUtils::Interface
