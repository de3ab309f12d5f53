// Decode speed of our player's decoder against FFmpeg's own decode loop in the same process, on the
// same 720p clip: every packet decoded with the codec's own threading, pictures converted to RGBA and
// sound to 48 kHz float stereo, as our decoder delivers them. No process start-up on either side.
// speed_ratio = FFmpeg loop time / our time (goal: at least 0.8).
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "engine/backend/ffmpeg/av_handles.h"
#include "engine/backend/ffmpeg/threaded_media_decoder.h"

// POSIX leaves it to the program to declare this variable. Passing it on gives the spawned tool
// our environment.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Set by main before the benchmarks run, since a benchmark function receives nothing but its
// state.
fs::path gClip;

// Runs a program found through PATH and waits for it. True means it exited normally with status 0;
// a failed spawn, a non-zero status or death by a signal gives false. The arguments come by value
// because argv needs writable pointers into them, so the strings must not change once argv is
// filled.
bool runTool(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawnp returns an error number, not -1, hence the test against 0.
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
    int status = 0;
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool makeClip(const fs::path& out) {
    // Both inputs are generated by lavfi, so no media file is needed. Eight seconds at 30 pictures
    // a second make 240 pictures, beside 384,000 sound samples per channel. With -nostdin and -y,
    // ffmpeg neither reads the terminal nor stops to ask about an existing file.
    return runTool({"ffmpeg",    "-hide_banner",
                    "-loglevel", "error",
                    "-nostdin",  "-y",
                    "-f",        "lavfi",
                    "-i",        "testsrc2=size=1280x720:rate=30:duration=8",
                    "-f",        "lavfi",
                    "-i",        "sine=frequency=440:duration=8:sample_rate=48000",
                    "-c:v",      "libx264",
                    "-preset",   "veryfast",
                    "-crf",      "23",
                    "-pix_fmt",  "yuv420p",
                    "-c:a",      "aac",
                    "-b:a",      "96k",
                    "-ac",       "2",
                    out.string()});
}

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// Decodes the whole clip as fast as the decoder thread can deliver it; returns the pictures.
long decodeWithOurDecoder(const fs::path& clip) {
    engine::ffmpeg::ThreadedMediaDecoder decoder(clip, {.audioRate = 48000});
    engine::VideoFrame frame;
    // Room for 4096 stereo frames, 2 × 4096 = 8192 floats, matching the 4096 asked of readAudio
    // below.
    std::vector<float> sound(2 * 4096);
    long pictures = 0;
    // One picture per call, as early as it is.
    constexpr double kBeforeEverything = -std::numeric_limits<double>::infinity();
    // Each round takes out the pictures and the sound that are ready, then looks at the notices,
    // and tests for the end last.
    while (true) {
        decoder.waitForOutput();
        while (decoder.takeDueFrame(kBeforeEverything, true, frame)) ++pictures;
        // The samples are overwritten by the next read, as only the cost of delivering them
        // counts.
        while (decoder.readAudio(sound.data(), 4096) > 0) {}
        // Any notice other than Opened ends the run with -1, which the benchmark turns into a
        // skip.
        for (const auto& n : decoder.takeNotices())
            if (n.kind != engine::ffmpeg::MediaDecoder::NoticeKind::Opened) return -1;
        // Both streams must have ended. Stopping with the pictures would leave sound undecoded and
        // flatter our time.
        if (decoder.videoEnded() && decoder.audioEnded()) return pictures;
    }
}

// The plain FFmpeg loop: demux, decode, convert, nothing else. Returns the pictures, or -1.
long decodeWithFfmpegLoop(const fs::path& clip) {
    using namespace engine::ffmpeg;
    AVFormatContext* raw = nullptr;
    // On failure FFmpeg frees the context itself, so the handle takes ownership only after a
    // successful open.
    if (avformat_open_input(&raw, clip.c_str(), nullptr, nullptr) < 0) return -1;
    FormatHandle format(raw);
    if (avformat_find_stream_info(format.get(), nullptr) < 0) return -1;
    const int videoIndex = av_find_best_stream(format.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    const int audioIndex = av_find_best_stream(format.get(), AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    if (videoIndex < 0 || audioIndex < 0) return -1;
    // Gives an open decoder for one stream, or an empty handle when a step fails. The stream's
    // parameters and the settings below must be in place before avcodec_open2.
    auto openDecoder = [&](int index) -> CodecHandle {
        const AVStream* stream = format->streams[index];
        CodecHandle ctx{avcodec_alloc_context3(avcodec_find_decoder(stream->codecpar->codec_id))};
        if (!ctx || avcodec_parameters_to_context(ctx.get(), stream->codecpar) < 0) return nullptr;
        // Zero lets FFmpeg pick the thread count from the processor; its default is a single
        // thread.
        ctx->thread_count = 0;
        ctx->pkt_timebase = stream->time_base;
        if (avcodec_open2(ctx.get(), ctx->codec, nullptr) < 0) return nullptr;
        return ctx;
    };
    CodecHandle video = openDecoder(videoIndex);
    CodecHandle audio = openDecoder(audioIndex);
    if (!video || !audio) return -1;
    SwrContext* swr = nullptr;
    AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
    // Output settings come first, then the input's. AV_SAMPLE_FMT_FLT is interleaved, so both
    // channels share one buffer.
    if (swr_alloc_set_opts2(&swr, &stereo, AV_SAMPLE_FMT_FLT, 48000, &audio->ch_layout, audio->sample_fmt,
                            audio->sample_rate, 0, nullptr) < 0)
        return -1;
    // Owned before swr_init, so the early return below frees it.
    ResamplerHandle resampler(swr);
    if (swr_init(swr) < 0) return -1;
    ScalerHandle scaler;
    FrameHandle frame{av_frame_alloc()};
    PacketHandle packet{av_packet_alloc()};
    std::vector<uint8_t> pixels;
    std::vector<float> sound;
    long pictures = 0;

    // Takes out every frame the decoder has ready and stops at the first negative result, which
    // covers both "needs more input" and "end of stream". The frame and the two buffers are shared
    // between calls, so memory grows only when a larger frame arrives.
    auto drain = [&](AVCodecContext* codec) {
        while (avcodec_receive_frame(codec, frame.get()) >= 0) {
            if (codec == video.get()) {
                const int w = frame->width, h = frame->height;
                // sws_getCachedContext returns the context it was given if the settings still fit,
                // and otherwise frees it and makes a new one. The handle must therefore release it
                // first, or a replaced context would be freed twice.
                scaler.reset(sws_getCachedContext(scaler.release(), w, h, static_cast<AVPixelFormat>(frame->format), w,
                                                  h, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
                // For 1280x720 this is 1280 × 720 × 4 = 3,686,400 bytes; after the first picture
                // the resize changes nothing.
                pixels.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
                // RGBA is packed, so one plane is enough, with rows of 1280 × 4 = 5120 bytes.
                uint8_t* planes[4] = {pixels.data(), nullptr, nullptr, nullptr};
                int strides[4] = {w * 4, 0, 0, 0};
                sws_scale(scaler.get(), frame->data, frame->linesize, 0, h, planes, strides);
                ++pictures;
            } else {
                // An upper bound per channel, counting what the resampler still holds; the buffer
                // needs twice that for stereo.
                const int capacity = swr_get_out_samples(resampler.get(), frame->nb_samples);
                sound.resize(static_cast<std::size_t>(std::max(capacity, 0)) * 2);
                auto* out = reinterpret_cast<uint8_t*>(sound.data());
                swr_convert(resampler.get(), &out, capacity, const_cast<const uint8_t**>(frame->extended_data),
                            frame->nb_samples);
            }
            av_frame_unref(frame.get());
        }
    };
    while (av_read_frame(format.get(), packet.get()) >= 0) {
        // Packets of other streams get no decoder, but still reach the unref below, as
        // av_read_frame hands over a reference each time.
        AVCodecContext* codec = packet->stream_index == videoIndex   ? video.get()
                                : packet->stream_index == audioIndex ? audio.get()
                                                                     : nullptr;
        // Draining after each accepted packet keeps the decoder's output from filling up and
        // making it refuse the next one.
        if (codec && avcodec_send_packet(codec, packet.get()) >= 0) drain(codec);
        av_packet_unref(packet.get());
    }
    // A null packet marks the end of input. Threaded decoding and reordering hold pictures back,
    // and without this step the last ones would be missing from the count.
    for (AVCodecContext* codec : {video.get(), audio.get()}) {
        avcodec_send_packet(codec, nullptr);
        drain(codec);
    }
    return pictures;
}

// Runs both decoders in each iteration, the FFmpeg loop first, and times them separately.
void BM_DecodeSpeedVersusFfmpeg(benchmark::State& state) {
    double ours = 0.0;
    double theirs = 0.0;
    long pictures = 0;
    long reference = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        reference = decodeWithFfmpegLoop(gClip);
        const double baseline = secondsSince(start);
        // Covers the -1 of a failure as well as a run that gave no pictures, so the ratio is never
        // built on an empty decode.
        if (reference <= 0) {
            state.SkipWithError("the FFmpeg loop could not decode the clip");
            return;
        }
        start = Clock::now();
        pictures = decodeWithOurDecoder(gClip);
        const double measured = secondsSince(start);
        if (pictures <= 0) {
            state.SkipWithError("our decoder could not decode the clip");
            return;
        }
        // Only our time is handed over. It works together with UseManualTime in the registration;
        // without that, the reported time would include the FFmpeg loop.
        state.SetIterationTime(measured);
        ours += measured;
        theirs += baseline;
    }
    // The sums are divided by the iterations: 2.0 s over five runs shows as 0.4 s.
    state.counters["ffmpeg_s"] = benchmark::Counter(theirs, benchmark::Counter::kAvgIterations);
    state.counters["ours_s"] = benchmark::Counter(ours, benchmark::Counter::kAvgIterations);
    // Both sums cover the same iterations, so no averaging is needed: 2.0 s against 2.5 s gives
    // 0.8.
    state.counters["speed_ratio"] = theirs / ours;
    // The counts come from the last iteration. If they differ, the two sides did not do the same
    // work and the ratio means little.
    state.counters["pictures"] = static_cast<double>(pictures);
    state.counters["ffmpeg_pictures"] = static_cast<double>(reference);
}
BENCHMARK(BM_DecodeSpeedVersusFfmpeg)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    // The process id keeps runs at the same time out of each other's folder.
    const auto dir = fs::temp_directory_path() / ("vimo_bench_video_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    gClip = dir / "clip720p.mp4";
    // The clip is made before the benchmarks start, so its encoding never enters a measurement.
    if (!makeClip(gClip)) {
        std::fprintf(stderr, "cannot generate the 720p clip with ffmpeg\n");
        fs::remove_all(dir);
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    fs::remove_all(dir);
    return 0;
}
