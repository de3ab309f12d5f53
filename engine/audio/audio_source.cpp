/*
 * Wraps an audio player that is made only when awake(), play() or setTime() first needs it. Until
 * then settings live in the pending fields; setters write those and also the player if there is
 * one, while getters ask the player first.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_player.h"
#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace engine {

AudioSource::AudioSource() = default;

// Reads through the getters, so a copy takes the live settings of a source that already has a
// player. The player and its position are not copied: the new source makes its own.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      playOnAwake(other.playOnAwake),
      pendingClip_(other.clip()),
      pendingVolume_(other.volume()),
      pendingLoop_(other.loop()),
      pendingGroup_(other.outputGroup()) {}

AudioSource::~AudioSource() = default;

AudioPlayer& AudioSource::player() {
    if (!player_) {
        // The device is looked up at this moment, and the player keeps that device's mixer from
        // then on.
        player_ = std::make_unique<AudioPlayer>(AudioSystem::of(world()).device());
        if (!pendingClip_.empty()) player_->setClip(pendingClip_);
        player_->setVolume(pendingVolume_);
        player_->setLoop(pendingLoop_);
        player_->setGroup(pendingGroup_);
    }
    return *player_;
}

void AudioSource::awake() {
    player();
    if (playOnAwake) player_->play();
}

void AudioSource::onDisable() {
    // Stopping rather than pausing rewinds, so a later play() starts from 0.
    if (player_) player_->stop();
}

void AudioSource::setClip(AudioClip clip) {
    if (player_) player_->setClip(clip);
    pendingClip_ = std::move(clip);
}
const AudioClip& AudioSource::clip() const { return player_ ? player_->clip() : pendingClip_; }
float AudioSource::volume() const { return player_ ? player_->volume() : pendingVolume_; }
void AudioSource::setVolume(float v) {
    if (player_) player_->setVolume(v);
    pendingVolume_ = v;
}
bool AudioSource::loop() const { return player_ ? player_->loop() : pendingLoop_; }
void AudioSource::setLoop(bool l) {
    if (player_) player_->setLoop(l);
    pendingLoop_ = l;
}
double AudioSource::time() const { return player_ ? player_->position() : 0; }
// May create the player. Set the clip first: without one the position is dropped, and a later
// setClip() rewinds to 0.
void AudioSource::setTime(double s) { player().setPosition(s); }
void AudioSource::play() { player().play(); }
void AudioSource::pause() {
    if (player_) player_->pause();
}
void AudioSource::stop() {
    if (player_) player_->stop();
}
bool AudioSource::isPlaying() const { return player_ && player_->isPlaying(); }
void AudioSource::setOutputGroup(const MixerGroup* g) {
    if (player_) player_->setGroup(g);
    pendingGroup_ = g;
}
const MixerGroup* AudioSource::outputGroup() const { return player_ ? player_->group() : pendingGroup_; }

}  // namespace engine
