/*
 * Sums playing voices and pulled streams into stereo, or with advance() only moves them on in
 * time. Both paths move the voices first, then drop those that ended, then pull the streams in
 * chunks that fit the scratch buffer. One mutex covers groups, voices and streams, and it is held
 * while a stream's source runs. A source must therefore not call back into a method that locks the
 * mixer.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/audio/voice.h"
#include "engine/core/console_log.h"

namespace engine {
AudioMixer::AudioMixer(int sampleRate) : sampleRate_(sampleRate) {
    // The master is created first and stays at the front, where the other methods look it up as
    // the default group.
    groups_.push_back(std::unique_ptr<MixerGroup>(new MixerGroup(*this, kMasterGroupName, nullptr)));
    active_.reserve(64);
}

AudioMixer::~AudioMixer() = default;

MixerGroup& AudioMixer::createGroup(std::string name, const MixerGroup* parent) {
    checkOwnGroup(parent);
    auto guard = lock();
    for (const auto& g : groups_) {
        if (g->name() == name) throw std::invalid_argument("Mixer group names must be unique: " + name);
    }
    // Each group is a separate allocation, so references and parent pointers stay valid when the
    // vector grows.
    groups_.push_back(
        std::unique_ptr<MixerGroup>(new MixerGroup(*this, std::move(name), parent ? parent : groups_.front().get())));
    return *groups_.back();
}

MixerGroup* AudioMixer::findGroup(std::string_view name) {
    auto guard = lock();
    auto it = std::find_if(groups_.begin(), groups_.end(), [&](const auto& g) { return g->name() == name; });
    return it == groups_.end() ? nullptr : it->get();
}

void AudioMixer::checkOwnGroup(const MixerGroup* group) const {
    if (group && &group->mixer() != this) throw std::invalid_argument("Mixer group belongs to another audio device");
}

AudioStreamId AudioMixer::addStream(AudioPullSource source, const MixerGroup* group) {
    checkOwnGroup(group);
    if (!source) throw std::invalid_argument("Audio stream needs a source");
    auto guard = lock();
    // Ids count up from 1 and are not reused, so removing an old id cannot hit a newer stream.
    streams_.push_back({++nextStreamId_, std::move(source), group ? group : groups_.front().get()});
    return streams_.back().id;
}

void AudioMixer::removeStream(AudioStreamId id) {
    AudioPullSource removed;  // destroyed after the lock is released
    // Sources run under this lock, so once it is obtained the source is not in the middle of a
    // call.
    auto guard = lock();
    auto it = std::find_if(streams_.begin(), streams_.end(), [&](const Stream& s) { return s.id == id; });
    if (it == streams_.end()) return;
    // The mutex is not recursive: if a captured object's destructor called the mixer under the
    // lock, the thread would block itself.
    removed = std::move(it->source);
    streams_.erase(it);
}

void AudioMixer::refreshActive(Voice& voice) {
    const bool listed = voice.activeSlot != Voice::kInactive;
    if (voice.playing && !listed) {
        voice.activeSlot = active_.size();
        active_.push_back(&voice);
    } else if (!voice.playing && listed) {
        // Swap-removal, so the order of the list is not kept: when A stops in A, B, C, the list
        // becomes C, B. The slot is reset last because the voice may itself be the last entry.
        Voice* last = active_.back();
        active_[voice.activeSlot] = last;
        last->activeSlot = voice.activeSlot;
        active_.pop_back();
        voice.activeSlot = Voice::kInactive;
    }
}

void AudioMixer::dropInactive() {
    // Walk backwards so the swap-removal only moves voices already visited.
    for (std::size_t i = active_.size(); i-- > 0;) {
        if (!active_[i]->playing) refreshActive(*active_[i]);
    }
}

std::size_t AudioMixer::playingCount() const {
    auto guard = lock();
    return active_.size();
}

void AudioMixer::advance(double seconds) {
    // Written as a negation so that NaN becomes 0 too, not just negative times.
    if (!(seconds > 0)) seconds = 0;
    auto guard = lock();
    // Positions count frames at the clip's own rate: 0.5 seconds at 22050 moves 11025 frames.
    // Ended voices are removed after the loop, since removal reorders the list being walked.
    for (Voice* voice : active_) voice->advance(seconds * voice->pcm->sampleRate);
    dropInactive();

    if (sampleRate_ <= 0 || streams_.empty()) return;
    // Whole frames are pulled and the fraction is carried over: at 22050, a step of 1/60 second is
    // 367.5 frames, so 367 are pulled now and 368 next time.
    streamFrameDebt_ += seconds * sampleRate_;
    while (streamFrameDebt_ >= 1.0) {
        // A large debt is split to fit the scratch buffer: 1000 frames become 512 and 488.
        const int n = static_cast<int>(std::min<double>(kChunkFrames, std::floor(streamFrameDebt_)));
        pullStreams(nullptr, n);
        streamFrameDebt_ -= n;
    }
}

void AudioMixer::mix(float* out, int frames) {
    std::fill(out, out + static_cast<std::ptrdiff_t>(frames) * kChannels, 0.0f);
    auto guard = lock();
    for (Voice* voice : active_) mixVoice(*voice, out, frames);
    dropInactive();
    for (int done = 0; done < frames && !streams_.empty();) {
        const int n = std::min(kChunkFrames, frames - done);
        pullStreams(out + static_cast<std::ptrdiff_t>(done) * kChannels, n);
        done += n;
    }
    // Limited only after everything is summed, so two sources at 0.75 give 1 and not 1.5.
    for (float* s = out; s != out + static_cast<std::ptrdiff_t>(frames) * kChannels; ++s)
        *s = std::clamp(*s, -1.0f, 1.0f);
}

// Takes one source frame per output frame with no rate conversion, so the voice's PCM must already
// be at the mixer's rate.
void AudioMixer::mixVoice(Voice& voice, float* out, int frames) {
    const PcmBuffer& pcm = *voice.pcm;
    const float gain = voice.volume * voice.group->effectiveGain();
    const int channels = pcm.channels;
    const std::int64_t total = pcm.frames();
    const int right = channels > 1 ? 1 : 0;  // mono plays on both sides; channels past two are dropped
    int done = 0;
    // More than one pass is needed when a voice plays on past its end: with 10 frames left and 30
    // wanted, the first pass takes 10 and the next continues from the position voice.advance left.
    while (done < frames && voice.playing) {
        const auto start = static_cast<std::int64_t>(voice.frame);
        const std::int64_t take = std::clamp<std::int64_t>(total - start, 0, frames - done);
        const float* in = pcm.samples.data() + start * channels;
        float* dst = out + static_cast<std::ptrdiff_t>(done) * kChannels;
        for (std::int64_t k = 0; k < take; ++k, in += channels, dst += kChannels) {
            dst[0] += in[0] * gain;
            dst[1] += in[right] * gain;
        }
        // Drops any fraction first, so the voice moves on from the frame where copying really
        // began.
        voice.frame = static_cast<double>(start);
        voice.advance(static_cast<double>(take));
        done += static_cast<int>(take);
    }
}

void AudioMixer::pullStreams(float* out, int frames) {
    const auto count = static_cast<std::ptrdiff_t>(frames) * kChannels;
    for (Stream& stream : streams_) {
        // A failed stream stays listed but silent until it is removed, so its error is logged once
        // and not on every pull.
        if (stream.failed) continue;
        // Cleared for each stream, so a source that writes too few frames leaves silence and not
        // the previous stream's samples.
        std::fill(scratch_.begin(), scratch_.begin() + count, 0.0f);
        try {
            stream.source(scratch_.data(), frames);
        } catch (const std::exception& e) {
            stream.failed = true;
            ConsoleLog::error(std::string("Audio stream stopped: ") + e.what());
            // Skips the mixing below, so a chunk half written before the exception is not heard.
            continue;
        } catch (...) {
            stream.failed = true;
            ConsoleLog::error("Audio stream stopped");
            continue;
        }
        if (!out) continue;
        const float gain = stream.group->effectiveGain();
        for (std::ptrdiff_t i = 0; i < count; ++i) out[i] += scratch_[static_cast<std::size_t>(i)] * gain;
    }
}

}  // namespace engine
