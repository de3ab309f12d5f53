/*
 * Drives one mixer voice for a player. Once the constructor is done, the methods touch the voice
 * only under the mixer's lock, since the mixer works on the same fields. Where a method writes the
 * playing flag, it calls refreshActive() under that same lock, so the mixer's list of playing
 * voices follows the flag.
 */
#include "engine/audio/audio_player.h"

#include <algorithm>
#include <stdexcept>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/unit_gain.h"
#include "engine/audio/voice.h"
#include "engine/core/console_log.h"

namespace engine {

AudioPlayer::AudioPlayer(AudioDevice& device) : AudioPlayer(device.sharedMixer()) {}

AudioPlayer::AudioPlayer(std::shared_ptr<AudioMixer> mixer)
    : mixer_(std::move(mixer)), voice_(std::make_unique<Voice>()) {
    // Tests the member because the parameter has been moved from; it has to come before master()
    // is called on it.
    if (!mixer_) throw std::invalid_argument("AudioPlayer needs a mixer");
    voice_->group = &mixer_->master();
}

AudioPlayer::~AudioPlayer() {
    std::shared_ptr<const PcmBuffer> released;  // freed after the lock, never on the audio thread
    // Locals are destroyed in reverse order, so declaring the guard after `released` unlocks the
    // mixer before the buffer is dropped.
    auto guard = mixer_->lock();
    voice_->playing = false;
    mixer_->refreshActive(*voice_);
    released = std::move(voice_->pcm);
}

void AudioPlayer::setClip(AudioClip clip) {
    const int rate = mixer_->sampleRate();
    // A rate of 0 means the mixer has none of its own, so the clip's samples are used as they are.
    // Fetching them before the lock keeps a conversion from holding up the mixer.
    std::shared_ptr<const PcmBuffer> pcm = rate > 0 ? clip.pcmAt(rate) : clip.pcm();
    if (!clip.empty() && !pcm) ConsoleLog::warning("Cannot convert audio clip " + clip.name() + " to the device rate");
    clip_ = std::move(clip);
    auto guard = mixer_->lock();
    voice_->playing = false;
    voice_->frame = 0;
    mixer_->refreshActive(*voice_);
    pcm.swap(voice_->pcm);  // the old buffer leaves with `pcm`, after the lock
}

float AudioPlayer::volume() const {
    auto guard = mixer_->lock();
    return voice_->volume;
}

void AudioPlayer::setVolume(float volume) {
    auto guard = mixer_->lock();
    voice_->volume = clampUnitGain(volume);
}

bool AudioPlayer::loop() const {
    auto guard = mixer_->lock();
    return voice_->loop;
}

void AudioPlayer::setLoop(bool loop) {
    auto guard = mixer_->lock();
    voice_->loop = loop;
}

double AudioPlayer::position() const {
    auto guard = mixer_->lock();
    if (!voice_->pcm) return 0.0;
    return std::min(voice_->frame / voice_->pcm->sampleRate, clip_.length());
}

void AudioPlayer::setPosition(double seconds) {
    // The negated test also turns NaN into 0.
    if (!(seconds > 0)) seconds = 0;
    auto guard = mixer_->lock();
    if (!voice_->pcm) return;
    const double total = static_cast<double>(voice_->pcm->frames());
    // With 96000 frames at 48000 Hz, 0.5 s gives frame 24000 and 3 s is held at 96000.
    voice_->frame = std::min(seconds * voice_->pcm->sampleRate, total);
}

void AudioPlayer::play() {
    auto guard = mixer_->lock();
    if (!voice_->pcm) return;
    voice_->playing = true;
    mixer_->refreshActive(*voice_);
}

void AudioPlayer::pause() {
    auto guard = mixer_->lock();
    voice_->playing = false;
    mixer_->refreshActive(*voice_);
}

void AudioPlayer::stop() {
    auto guard = mixer_->lock();
    voice_->playing = false;
    voice_->frame = 0;
    mixer_->refreshActive(*voice_);
}

bool AudioPlayer::isPlaying() const {
    auto guard = mixer_->lock();
    return voice_->playing;
}

void AudioPlayer::setGroup(const MixerGroup* group) {
    mixer_->checkOwnGroup(group);
    auto guard = mixer_->lock();
    // Null becomes the master here, so effectiveGain() can follow the pointer without a check.
    voice_->group = group ? group : &mixer_->master();
}

const MixerGroup* AudioPlayer::group() const {
    auto guard = mixer_->lock();
    return voice_->group;
}

float AudioPlayer::effectiveGain() const {
    auto guard = mixer_->lock();
    return voice_->volume * voice_->group->effectiveGain();
}

}  // namespace engine
