// Decode speed of our player's decoder against `ffmpeg -f null -` on the same 720p clip, in the
// same run. speed_ratio = ffmpeg time / our time (goal: at least 0.8).
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "engine/backend/ffmpeg/media_decoder.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

fs::path gClip;

bool runTool(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
    int status = 0;
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool makeClip(const fs::path& out) {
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
    engine::ffmpeg::MediaDecoder decoder(clip, {.audioRate = 48000});
    engine::VideoFrame frame;
    std::vector<float> sound(2 * 4096);
    long pictures = 0;
    // One picture per call, as early as it is.
    constexpr double kBeforeEverything = -std::numeric_limits<double>::infinity();
    while (true) {
        decoder.waitForOutput();
        while (decoder.takeDueFrame(kBeforeEverything, true, frame)) ++pictures;
        while (decoder.readAudio(sound.data(), 4096) > 0) {}
        for (const auto& n : decoder.takeNotices())
            if (n.kind != engine::ffmpeg::MediaDecoder::NoticeKind::Opened) return -1;
        if (decoder.videoEnded() && decoder.audioEnded()) return pictures;
    }
}

void BM_DecodeSpeedVersusFfmpeg(benchmark::State& state) {
    double ours = 0.0;
    double theirs = 0.0;
    long pictures = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        if (!runTool({"ffmpeg", "-hide_banner", "-loglevel", "error", "-nostdin", "-i", gClip.string(), "-f", "null",
                      "-"})) {
            state.SkipWithError("ffmpeg could not decode the clip");
            return;
        }
        const double baseline = secondsSince(start);
        start = Clock::now();
        pictures = decodeWithOurDecoder(gClip);
        const double measured = secondsSince(start);
        if (pictures <= 0) {
            state.SkipWithError("our decoder could not decode the clip");
            return;
        }
        state.SetIterationTime(measured);
        ours += measured;
        theirs += baseline;
    }
    state.counters["ffmpeg_s"] = benchmark::Counter(theirs, benchmark::Counter::kAvgIterations);
    state.counters["ours_s"] = benchmark::Counter(ours, benchmark::Counter::kAvgIterations);
    state.counters["speed_ratio"] = theirs / ours;
    state.counters["pictures"] = static_cast<double>(pictures);
}
BENCHMARK(BM_DecodeSpeedVersusFfmpeg)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    const auto dir = fs::temp_directory_path() / ("vimo_bench_video_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    gClip = dir / "clip720p.mp4";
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
