/*
 * Opens a media file with FFmpeg and turns its packets into RGBA pictures and interleaved stereo
 * floats for a sink. Opening checks the file, picks a reader, then sets up a decoder for the best
 * video stream and, when an audio rate is given, one for sound with a converter. Each decodeNext()
 * call reads one packet and routes it by stream index through decodePacket() and deliver() to the
 * sink; at the end of input, finish() drains what the codecs still hold. A seek sets
 * discardBefore, and both delivery paths use it to drop output that precedes the target.
 */
#include "engine/backend/ffmpeg/media_input.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/backend/ffmpeg/av_handles.h"
#include "engine/platform/regular_file.h"

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
}

namespace engine::ffmpeg {

std::string errorText(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

namespace {

// Corrupt files make decoders fail packet after packet; a few isolated failures are concealed.
constexpr int kMaxConsecutiveErrors = 16;
// Each decoding thread keeps its own copy of the codec state and its own C-library heap, which stays
// resident after the video; the codec's own choice (a thread per core, up to 16) buys nothing for
// pictures this size.
constexpr unsigned kMaxAutomaticThreads = 4;

int automaticThreads() {
    // The core count may be reported as 0 when unknown, and the lower bound turns that into 1; 12
    // cores give 4.
    return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, kMaxAutomaticThreads));
}

void quietLibraryLog() {
    static std::once_flag once;
    // The log level is global to the process, so it is set once however many inputs are opened.
    std::call_once(once, [] { av_log_set_level(AV_LOG_FATAL); });
}

// FFmpeg calls this during blocking work, and a nonzero result aborts it. `opaque` points at
// Impl::interrupted, which must hold a callable.
int onInterrupt(void* opaque) { return (*static_cast<std::function<bool()>*>(opaque))() ? 1 : 0; }

struct StreamDecoder {
    int index = -1;
    AVStream* stream = nullptr;
    CodecHandle codec;

    double seconds(int64_t ts, int64_t startTime) const {
        // startTime is in microseconds and ts in stream ticks, so it is rescaled first. With a
        // 1/90000 time base, a start of 1400000 is 126000 ticks, and ts 216000 becomes 90000
        // ticks, or 1.0 s.
        if (startTime != AV_NOPTS_VALUE) ts -= av_rescale_q(startTime, AV_TIME_BASE_Q, stream->time_base);
        return static_cast<double>(ts) * av_q2d(stream->time_base);
    }
};

CodecHandle openCodec(AVStream* stream, const AVCodec* codec, int threads, std::string& error) {
    CodecHandle ctx{avcodec_alloc_context3(codec)};
    if (!ctx) {
        error = "out of memory";
        return nullptr;
    }
    int r = avcodec_parameters_to_context(ctx.get(), stream->codecpar);
    if (r >= 0) {
        // The thread count has to be set before avcodec_open2, which creates the threads.
        ctx->thread_count = threads > 0 ? threads : automaticThreads();
        ctx->pkt_timebase = stream->time_base;
        r = avcodec_open2(ctx.get(), codec, nullptr);
    }
    if (r < 0) {
        error = std::string("cannot open the ") + codec->name + " decoder: " + errorText(r);
        return nullptr;
    }
    return ctx;
}

}  // namespace

// Members are destroyed in reverse order: the codecs go before `format`, and `interrupted`
// outlives the format context that keeps a pointer to it.
struct MediaInput::Impl {
    std::function<bool()> interrupted;
    Options options;
    FormatHandle format;
    StreamDecoder video;
    StreamDecoder audio;
    ScalerHandle scaler;
    ResamplerHandle resampler;
    FrameHandle frame{av_frame_alloc()};
    PacketHandle packet{av_packet_alloc()};
    std::vector<float> audioOut;
    MediaInfo info;

    // Minus infinity drops nothing until the first seek.
    double discardBefore = -std::numeric_limits<double>::infinity();
    // Expected time of the next output, used when a frame carries no timestamp.
    double nextVideoPts = 0.0;
    double nextAudioPts = 0.0;
    // Not reset by a seek, so finish() does not report failure when a seek lands past the last
    // picture of a file that has already decoded some.
    long decodedPictures = 0;
    int consecutiveErrors = 0;
    bool ended = false;
    std::string failure;

    bool openFile(const std::filesystem::path& file, std::string& error);
    bool openStreams(std::string& error);
    bool decodePacket(StreamDecoder& s, const AVPacket* packet, MediaSink& sink);
    bool deliver(StreamDecoder& s, MediaSink& sink);
    bool deliverPicture(MediaSink& sink);
    bool deliverSound(MediaSink& sink);
    bool flushResampler(MediaSink& sink);
    void noteError(int code);
    Step finish(MediaSink& sink);
};

bool MediaInput::Impl::openFile(const std::filesystem::path& file, std::string& error) {
    // The library opens by name and would wait on a FIFO or read a device without end.
    if (std::string whyNot; !platform::isBoundedRegularFile(file, platform::kMaxVideoFileBytes, whyNot)) {
        error = "cannot open " + file.string() + ": " + whyNot;
        return false;
    }
    // The reader its extension names first: probing asks every reader the library has, which brings
    // all of their code into memory, for the price of a second try when the name lies.
    const std::string extension = file.extension().string();
    // Skips the dot, so ".mp4" looks up "mp4"; an empty extension or a lone dot names no reader.
    const AVInputFormat* named = extension.size() > 1 ? av_find_input_format(extension.c_str() + 1) : nullptr;
    AVFormatContext* raw = nullptr;
    auto open = [&](const AVInputFormat* reader) {
        raw = avformat_alloc_context();
        if (!raw) return AVERROR(ENOMEM);
        raw->interrupt_callback.callback = &onInterrupt;
        raw->interrupt_callback.opaque = &interrupted;
        // avformat_open_input frees the context itself when it fails.
        return avformat_open_input(&raw, file.c_str(), reader, nullptr);
    };
    int r = named ? open(named) : -1;
    if (r < 0) r = open(nullptr);
    if (r < 0) {
        error = "cannot open " + file.string() + ": " + errorText(r);
        return false;
    }
    // Ownership passes to the handle only now, because a failed open has already freed the
    // context.
    format.reset(raw);
    r = avformat_find_stream_info(raw, nullptr);
    if (r < 0) {
        error = "cannot read the streams of " + file.string() + ": " + errorText(r);
        return false;
    }
    return openStreams(error);
}

bool MediaInput::Impl::openStreams(std::string& error) {
    const AVCodec* codec = nullptr;
    int v = av_find_best_stream(format.get(), AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    if (v >= 0) {
        video.index = v;
        video.stream = format->streams[v];
        video.codec = openCodec(video.stream, codec, options.decoderThreads, error);
        if (!video.codec) return false;
        info.hasVideo = true;
        info.width = video.codec->width;
        info.height = video.codec->height;
        AVRational rate = av_guess_frame_rate(format.get(), video.stream, nullptr);
        // A rate of 30000/1001 gives 1001/30000, about 0.033 s per picture. An unknown rate leaves
        // the default in MediaInfo.
        if (rate.num > 0 && rate.den > 0) info.frameDuration = av_q2d(av_inv_q(rate));
    }
    // Passing the video index prefers sound that belongs with the chosen picture stream.
    int a = options.audioRate > 0 ? av_find_best_stream(format.get(), AVMEDIA_TYPE_AUDIO, -1, v, &codec, 0) : -1;
    if (a >= 0) {
        audio.index = a;
        audio.stream = format->streams[a];
        audio.codec = openCodec(audio.stream, codec, options.decoderThreads, error);
        if (!audio.codec) return false;
        AVChannelLayout inLayout;
        if (audio.codec->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
            av_channel_layout_default(&inLayout, audio.codec->ch_layout.nb_channels);
        else
            av_channel_layout_copy(&inLayout, &audio.codec->ch_layout);
        AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
        SwrContext* swr = nullptr;
        int r = swr_alloc_set_opts2(&swr, &stereo, AV_SAMPLE_FMT_FLT, options.audioRate, &inLayout,
                                    audio.codec->sample_fmt, audio.codec->sample_rate, 0, nullptr);
        av_channel_layout_uninit(&inLayout);
        resampler.reset(swr);
        if (r >= 0) r = swr_init(swr);
        if (r < 0) {
            error = "cannot convert the sound: " + errorText(r);
            return false;
        }
        info.hasAudio = true;
    }
    if (!info.hasVideo && !info.hasAudio) {
        error = "no playable stream";
        return false;
    }
    // Packets of unused streams are dropped by the reader, so they never reach decodeNext().
    for (unsigned i = 0; i < format->nb_streams; ++i)
        if (static_cast<int>(i) != video.index && static_cast<int>(i) != audio.index)
            format->streams[i]->discard = AVDISCARD_ALL;
    // The container's duration is in microseconds: 12500000 gives 12.5 s. Without one the video
    // stream's own duration is used, and failing that it stays 0.
    if (format->duration != AV_NOPTS_VALUE && format->duration > 0)
        info.duration = static_cast<double>(format->duration) / AV_TIME_BASE;
    else if (video.stream && video.stream->duration != AV_NOPTS_VALUE)
        info.duration = static_cast<double>(video.stream->duration) * av_q2d(video.stream->time_base);
    return true;
}

// Keeps the latest error text and counts it. The 17th error in a row passes the limit, which makes
// decodeNext() report failure; deliver() resets the count whenever a frame decodes.
void MediaInput::Impl::noteError(int code) {
    failure = errorText(code);
    if (++consecutiveErrors > kMaxConsecutiveErrors) failure = "the file cannot be decoded: " + failure;
}

// A null packet tells the codec to drain. AVERROR_EOF is no error here, since finish() may send
// the null packet again after the sink cut an earlier drain short.
bool MediaInput::Impl::decodePacket(StreamDecoder& s, const AVPacket* pkt, MediaSink& sink) {
    int r = avcodec_send_packet(s.codec.get(), pkt);
    if (r < 0 && r != AVERROR(EAGAIN) && r != AVERROR_EOF) noteError(r);
    return deliver(s, sink);
}

// One packet can yield no frame or several, so this loops until the codec wants more input. False
// means only that the sink refused output; decoding errors are noted and return true.
bool MediaInput::Impl::deliver(StreamDecoder& s, MediaSink& sink) {
    while (true) {
        int r = avcodec_receive_frame(s.codec.get(), frame.get());
        if (r == AVERROR(EAGAIN) || r == AVERROR_EOF) return true;
        if (r < 0) {
            noteError(r);
            return true;
        }
        consecutiveErrors = 0;
        bool keepGoing = &s == &video ? deliverPicture(sink) : deliverSound(sink);
        av_frame_unref(frame.get());
        if (!keepGoing) return false;
    }
}

bool MediaInput::Impl::deliverPicture(MediaSink& sink) {
    ++decodedPictures;
    const int64_t ts = frame->best_effort_timestamp;
    const double pts = ts == AV_NOPTS_VALUE ? nextVideoPts : video.seconds(ts, format->start_time);
    nextVideoPts = pts + info.frameDuration;
    // A picture is dropped only if its display time is over by the target. Seeking to 10.0 at 0.04
    // s per picture drops the one at 9.94 and keeps the one at 9.98. This happens before the
    // costly conversion.
    if (pts + info.frameDuration <= discardBefore) return true;

    const int w = frame->width;
    const int h = frame->height;
    // The call either reuses the old context or frees it and makes another, so the handle must
    // give it up first or it would be freed twice. Size stays the same; only the pixel format
    // changes.
    scaler.reset(sws_getCachedContext(scaler.release(), w, h, static_cast<AVPixelFormat>(frame->format), w, h,
                                      AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!scaler) {
        noteError(AVERROR(EINVAL));
        return true;
    }
    VideoFrame out;
    out.width = w;
    out.height = h;
    out.pts = pts;
    out.pixels = sink.spareBuffer();
    out.pixels.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    uint8_t* planes[4] = {out.pixels.data(), nullptr, nullptr, nullptr};
    // Rows are packed without padding, matching the w * h * 4 buffer.
    int strides[4] = {w * 4, 0, 0, 0};
    sws_scale(scaler.get(), frame->data, frame->linesize, 0, h, planes, strides);
    return sink.video(std::move(out));
}

bool MediaInput::Impl::deliverSound(MediaSink& sink) {
    const int64_t ts = frame->best_effort_timestamp;
    double pts = ts == AV_NOPTS_VALUE ? nextAudioPts : audio.seconds(ts, format->start_time);
    // An upper bound that includes samples the converter still holds from earlier calls; the
    // buffer needs two floats per frame.
    const int capacity = swr_get_out_samples(resampler.get(), frame->nb_samples);
    audioOut.resize(static_cast<std::size_t>(std::max(capacity, 0)) * 2);
    uint8_t* out = reinterpret_cast<uint8_t*>(audioOut.data());
    int frames = swr_convert(resampler.get(), &out, capacity, const_cast<const uint8_t**>(frame->extended_data),
                             frame->nb_samples);
    if (frames < 0) {
        noteError(frames);
        return true;
    }
    const double rate = options.audioRate;
    // Taken before trimming, so it marks the true end of this block.
    nextAudioPts = pts + frames / rate;
    const float* samples = audioOut.data();
    // Sound is cut to the exact target. At 48000 Hz, 1024 frames starting at 9.99 with a target of
    // 10.0 lose 480, leaving 544 that start at 10.0. A block wholly before the target ends up with
    // 0 frames and skips the sink.
    if (pts < discardBefore) {
        const int skip = std::min(frames, static_cast<int>(std::lround((discardBefore - pts) * rate)));
        samples += 2 * skip;
        frames -= skip;
        pts += skip / rate;
    }
    return frames <= 0 || sink.audio(samples, frames, pts);
}

// Null input makes the converter give up its delayed tail. A tail that starts before the seek
// target is dropped whole.
bool MediaInput::Impl::flushResampler(MediaSink& sink) {
    const int capacity = swr_get_out_samples(resampler.get(), 0);
    if (capacity <= 0) return true;
    audioOut.resize(static_cast<std::size_t>(capacity) * 2);
    uint8_t* out = reinterpret_cast<uint8_t*>(audioOut.data());
    int frames = swr_convert(resampler.get(), &out, capacity, nullptr, 0);
    if (frames <= 0 || nextAudioPts < discardBefore) return true;
    const double pts = nextAudioPts;
    nextAudioPts += frames / static_cast<double>(options.audioRate);
    return sink.audio(audioOut.data(), frames, pts);
}

// If the sink refuses output, `ended` stays false and the next decodeNext() meets the end of input
// and resumes here. A file with video that never produced a picture counts as failed, while a
// sound-only file ends normally.
MediaInput::Step MediaInput::Impl::finish(MediaSink& sink) {
    if (video.codec && !decodePacket(video, nullptr, sink)) return Step::More;
    if (audio.codec && (!decodePacket(audio, nullptr, sink) || !flushResampler(sink))) return Step::More;
    ended = true;
    if (info.hasVideo && decodedPictures == 0) {
        failure = "no picture could be decoded" + (failure.empty() ? std::string{} : ": " + failure);
        return Step::Failed;
    }
    return Step::End;
}

MediaInput::MediaInput(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defaulted here because deleting Impl needs its complete type, which the header only declares.
MediaInput::~MediaInput() = default;

std::unique_ptr<MediaInput> MediaInput::open(const std::filesystem::path& file, Options options,
                                             std::function<bool()> interrupted, std::string& error) {
    quietLibraryLog();
    auto impl = std::make_unique<Impl>();
    impl->interrupted = std::move(interrupted);
    impl->options = options;
    if (!impl->frame || !impl->packet) {
        error = "out of memory";
        return nullptr;
    }
    if (!impl->openFile(file, error)) return nullptr;
    return std::unique_ptr<MediaInput>(new MediaInput(std::move(impl)));
}

const MediaInfo& MediaInput::info() const { return impl_->info; }
const std::string& MediaInput::failure() const { return impl_->failure; }

MediaInput::Step MediaInput::decodeNext(MediaSink& sink) {
    auto& d = *impl_;
    if (d.ended) return Step::End;
    int r = av_read_frame(d.format.get(), d.packet.get());
    if (r == AVERROR_EOF) return d.finish(sink);
    // An interrupted or not yet ready read is not a failure; the caller decides whether to call
    // again.
    if (r == AVERROR(EAGAIN) || r == AVERROR_EXIT) return Step::More;
    if (r < 0) {
        d.failure = "cannot read the file: " + errorText(r);
        return Step::Failed;
    }
    // An abandoned packet needs nothing more: the decoder thread is stopping or seeking.
    if (d.packet->stream_index == d.video.index) d.decodePacket(d.video, d.packet.get(), sink);
    else if (d.packet->stream_index == d.audio.index)
        d.decodePacket(d.audio, d.packet.get(), sink);
    av_packet_unref(d.packet.get());
    return d.consecutiveErrors > kMaxConsecutiveErrors ? Step::Failed : Step::More;
}

void MediaInput::seek(double seconds) {
    auto& d = *impl_;
    int64_t target = static_cast<int64_t>(seconds * AV_TIME_BASE);
    if (d.format->start_time != AV_NOPTS_VALUE) target += d.format->start_time;
    // The range ends at the target, so reading resumes at or before it and the decoders run
    // forward to it. The start time is added because seconds() subtracts it.
    avformat_seek_file(d.format.get(), -1, std::numeric_limits<int64_t>::min(), target, target, 0);
    // Flushing also takes a codec out of its drained state, so decoding can go on after the end
    // was reached.
    for (auto* s : {&d.video, &d.audio})
        if (s->codec) avcodec_flush_buffers(s->codec.get());
    // Reinitialising discards sound buffered from the old position.
    if (d.resampler) swr_init(d.resampler.get());
    d.discardBefore = seconds;
    d.nextVideoPts = d.nextAudioPts = seconds;
    d.consecutiveErrors = 0;
    d.ended = false;
}

}  // namespace engine::ffmpeg
