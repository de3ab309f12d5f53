/*
 * Wraps a video player so that a subclass can override a few methods and leave the rest to the
 * wrapped one. Calls go inward, but events do not come back out by themselves: the wrapper has its
 * own event members, and a subclass has to raise them. The recording player does so from the inner
 * player's events, the replaying one from a list.
 */
#pragma once
// A video player that hands every call to another one; the recording and the replaying player
// change only where the events come from.
#include <memory>

#include "engine/video/video_player.h"

namespace app {

class ForwardingVideoPlayer : public engine::VideoPlayer {
public:
    // The inner player must not be null, because the methods below use it unchecked.
    explicit ForwardingVideoPlayer(std::shared_ptr<engine::VideoPlayer> inner) : inner_(std::move(inner)) {}

    void open(std::string_view path, bool autoStart) override { inner_->open(path, autoStart); }
    void play() override { inner_->play(); }
    void pause() override { inner_->pause(); }
    void stop() override { inner_->stop(); }
    void seek(double seconds) override { inner_->seek(seconds); }
    void close() override { inner_->close(); }
    bool isOpen() const override { return inner_->isOpen(); }
    bool isPrepared() const override { return inner_->isPrepared(); }
    bool isPlaying() const override { return inner_->isPlaying(); }
    double duration() const override { return inner_->duration(); }
    double currentTime() const override { return inner_->currentTime(); }
    void setVolume(float volume) override { inner_->setVolume(volume); }
    float volume() const override { return inner_->volume(); }
    void setBackend(engine::VideoBackendKind kind) override { inner_->setBackend(kind); }
    engine::VideoBackendKind backend() const override { return inner_->backend(); }
    void update(double realDt) override { inner_->update(realDt); }
    void poll() override { inner_->poll(); }
    // The frame belongs to the inner player, so the pointer is good for no longer than that player
    // keeps it.
    const engine::VideoFrame* currentFrame() const override { return inner_->currentFrame(); }
    int readAudio(float* out, int frames) override { return inner_->readAudio(out, frames); }

protected:
    // Lets subclasses reach the wrapped player directly, for instance to listen to its events,
    // without being able to replace it.
    engine::VideoPlayer& inner() { return *inner_; }

private:
    // Shared ownership keeps the inner player alive at least as long as this wrapper.
    std::shared_ptr<engine::VideoPlayer> inner_;
};

}  // namespace app
