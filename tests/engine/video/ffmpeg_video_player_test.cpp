/*
 * Runs the FFmpeg player on small clip files and checks its events, clock, frames, sound and the
 * loading of its decoder module. Opening a file starts work on another thread; the test thread
 * then acts as the frame loop, where update moves time on and poll delivers events to the log.
 * Waits are therefore loops over frames with a limit, and exact event lists prove that nothing
 * extra was raised. The module setting and its loaded state belong to the process, so tests have
 * to leave them as they found them.
 */
#include "engine/backend/ffmpeg/ffmpeg_video_player.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <thread>

#include "engine/backend/ffmpeg/decoder_library.h"
#include "video_event_log.h"

using engine::ffmpeg::DecoderLibrary;
using engine::ffmpeg::FfmpegVideoPlayer;
using Events = std::vector<std::string>;
namespace fs = std::filesystem;

namespace {

// Folder of the clips, given by the build as a macro. It also serves as the player's assets
// folder, which is why most tests open clips by bare file name.
const fs::path kClips = VIMO_TEST_CLIPS;
constexpr double kFrameDt = 1.0 / 25.0;  // the clips' frame duration as well
// Upper bound on frames for one wait. With a pause of at least a millisecond after each, a stuck
// player fails the test after a few seconds instead of hanging it.
constexpr int kFrameLimit = 2000;

// FFmpeg's own codec threads hand buffers over through atomics inside the uninstrumented
// library, which ThreadSanitizer takes for races; under it the codec decodes on our thread.
#if defined(__SANITIZE_THREAD__)
constexpr int kCodecThreads = 1;
#else
constexpr int kCodecThreads = 0;
#endif

// Whether a library whose file name contains `name` is mapped into this process.
bool mapped(const std::string& name) {
    // The kernel lists each mapping here with its file path, so this sees what is really loaded,
    // whatever the player reports. Where the list cannot be opened, the loop reads no lines and
    // the answer is false.
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);)
        if (line.find(name) != std::string::npos) return true;
    return false;
}

// The sound test passes an audio rate, and the closing test a rate and a very short queue; the
// others take the defaults and let the frame delta drive the clock.
FfmpegVideoPlayer::Options clipOptions(int audioRate = 0, std::size_t queue = 6) {
    return {
        .assetsFolder = kClips, .audioRate = audioRate, .frameQueueCapacity = queue, .decoderThreads = kCodecThreads};
}

class FfmpegPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the folder name, so tests running side by side do not delete
        // each other's files.
        temp_ = fs::temp_directory_path() /
                ("vimo_video_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(temp_);
    }
    void TearDown() override { fs::remove_all(temp_); }

    // Steps the frame loop until `done` or the frame limit. The decoder works on its own thread,
    // so each frame gives it a moment; playback time only follows the dt passed here.
    bool runUntil(FfmpegVideoPlayer& p, const std::function<bool()>& done, double dt = kFrameDt) {
        // Events are raised in poll, so the condition is checked after it and sees what this frame
        // brought. At least one frame runs even if the condition already held.
        for (int i = 0; i < kFrameLimit; ++i) {
            p.update(dt);
            p.poll();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

    fs::path writeFile(const std::string& name, const std::string& bytes) {
        auto path = temp_ / name;
        // The stream is a temporary, closed and flushed at the end of this statement, so the file
        // is complete by the time its path is returned.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    static std::string readFile(const fs::path& path) {
        // Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty
        // string, which the search in the damaged-file test then catches.
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    fs::path temp_;
};

TEST_F(FfmpegPlayerTest, PlaysATinyClipToTheEnd) {
    FfmpegVideoPlayer player(clipOptions());
    VideoEventLog log{player};
    player.open("tiny_av.mp4", true);
    EXPECT_TRUE(player.isOpen());
    // Opening raises nothing by itself, so a caller may still attach handlers after it.
    EXPECT_TRUE(log.events.empty());

    // Also stops on a load error, so a broken set-up fails quickly and the event list below shows
    // why.
    ASSERT_TRUE(runUntil(player, [&] { return log.has("finished") || log.has("error LOAD_FAILED"); }));
    EXPECT_EQ(log.events, (Events{"prepared", "first frame", "finished"}));
    EXPECT_NEAR(player.duration(), 1.0, kFrameDt);
    EXPECT_NEAR(player.currentTime(), player.duration(), kFrameDt);
    EXPECT_FALSE(player.isPlaying());

    const auto* frame = player.currentFrame();
    // The last picture stays available after the end.
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->width, 160);
    EXPECT_EQ(frame->height, 90);
    ASSERT_EQ(frame->pixels.size(), 160u * 90u * 4u);
    // The corner shows the card's colour 0x336699 (RGBA order, opaque).
    EXPECT_NEAR(frame->pixels[0], 0x33, 6);
    EXPECT_NEAR(frame->pixels[1], 0x66, 6);
    EXPECT_NEAR(frame->pixels[2], 0x99, 6);
    EXPECT_EQ(frame->pixels[3], 255);
}

TEST_F(FfmpegPlayerTest, ShowsTheFirstFrameWhilePausedAndWaitsForPlay) {
    FfmpegVideoPlayer player(clipOptions());
    VideoEventLog log{player};
    // An absolute path is opened as it stands, without the assets folder.
    player.open(fs::absolute(kClips / "tiny_silent.mp4").string(), false);
    ASSERT_TRUE(runUntil(player, [&] { return log.has("first frame"); }));
    // Two seconds of frame time pass while paused, so a clock that crept or a stray finish would
    // show.
    for (int i = 0; i < 50; ++i) {
        player.update(kFrameDt);
        player.poll();
    }
    EXPECT_EQ(player.currentTime(), 0.0);
    EXPECT_EQ(log.events, (Events{"prepared", "first frame"}));
    // The number is copied because the current frame is replaced as playback goes on.
    const auto firstSerial = player.currentFrame()->serial;

    player.play();
    ASSERT_TRUE(runUntil(player, [&] { return log.has("finished"); }));
    EXPECT_GT(player.currentFrame()->serial, firstSerial);
}

TEST_F(FfmpegPlayerTest, UnplayableFilesRaiseTheErrorEvent) {
    // A valid header followed by garbage where the pictures should be.
    auto damaged = readFile(kClips / "tiny_silent.mp4");
    const auto mdat = damaged.find("mdat");
    ASSERT_NE(mdat, std::string::npos);
    unsigned state = 12345;
    // Starts a little past the four-letter tag and runs to the end of the file. The header must
    // lie before the tag in this clip, or it would be overwritten too and the file would fail to
    // open rather than to decode.
    for (auto i = mdat + 8; i < damaged.size(); ++i) {
        // A fixed seed gives the same garbage on each run, so a failure can be repeated. Unsigned
        // arithmetic wraps by definition, and the top byte is used because the low bits of such a
        // generator repeat quickly.
        state = state * 1103515245u + 12345u;
        damaged[i] = static_cast<char>(state >> 24);
    }
    struct Case {
        std::string path;
        Events expected;
    };
    // The first four cannot be opened: absent, garbage throughout, empty, or damaged only later.
    // The damaged one opens, as its header is intact, so it is prepared first and fails when the
    // pictures are decoded. The last path would climb out of the assets folder.
    const Case cases[] = {
        {(temp_ / "missing.mp4").string(), {"error LOAD_FAILED"}},
        {writeFile("garbage.mp4", std::string(4096, '\x5a')).string(), {"error LOAD_FAILED"}},
        {writeFile("empty.mp4", "").string(), {"error LOAD_FAILED"}},
        {writeFile("damaged.mp4", damaged).string(), {"prepared", "error DECODE_FAILED"}},
        {"../outside.mp4", {"error LOAD_FAILED"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        FfmpegVideoPlayer player(clipOptions());
        VideoEventLog log{player};
        player.open(c.path, true);
        ASSERT_TRUE(runUntil(player, [&] { return log.has("finished") || !log.lastErrorDetail.empty(); }));
        EXPECT_EQ(log.events, c.expected);
        EXPECT_FALSE(player.isPlaying());
        // Play after a failure must not revive the file or end in a finish.
        player.play();
        for (int i = 0; i < 5; ++i) player.update(kFrameDt), player.poll();
        EXPECT_FALSE(log.has("finished"));
    }
}

TEST_F(FfmpegPlayerTest, SeeksCollapseWhileDraggingAndPlaybackGoesOnFromTheTarget) {
    FfmpegVideoPlayer player(clipOptions());
    VideoEventLog log{player};
    player.open("tiny_silent.mp4", false);
    ASSERT_TRUE(runUntil(player, [&] { return log.has("first frame"); }));

    // Three seeks before one update stand for a quick drag. The reported time follows the latest
    // target at once, while the decoder is asked only once, in the update.
    for (double t : {0.2, 0.4, 0.6}) player.seek(t);
    EXPECT_DOUBLE_EQ(player.currentTime(), 0.6);
    player.update(kFrameDt);
    // Repeating the target already carried out costs no second seek, hence the count of 1.
    player.seek(0.6);  // the bar held still
    player.update(kFrameDt);
    EXPECT_EQ(player.seeksCarriedOut(), 1u);
    // The old picture stays on screen until the decoder delivers the new one, so the frame's own
    // time is awaited, not the clock.
    ASSERT_TRUE(runUntil(player, [&] { return player.currentFrame()->pts >= 0.55; }));
    EXPECT_NEAR(player.currentFrame()->pts, 0.6, kFrameDt);

    player.play();
    ASSERT_TRUE(runUntil(player, [&] { return log.has("finished"); }));
    // Seeking raises no second prepared or first frame event.
    EXPECT_EQ(log.events, (Events{"prepared", "first frame", "finished"}));

    // After the end, play starts over.
    player.play();
    player.update(kFrameDt);
    // One update adds 0.04 s from the start; a clock still at the end would fail this.
    EXPECT_LT(player.currentTime(), 0.2);
    ASSERT_TRUE(runUntil(player, [&] { return std::count(log.events.begin(), log.events.end(), "finished") == 2; }));
}

TEST_F(FfmpegPlayerTest, SoundPulledFromTheAudioThreadLeadsTheClock) {
    constexpr int kRate = 48000;
    FfmpegVideoPlayer player(clipOptions(kRate));
    VideoEventLog log{player};
    // Set before any file is open, the volume has to carry over to the file opened later.
    player.setVolume(0.5f);
    std::atomic<bool> stop{false};
    std::atomic<long> framesHeard{0};
    std::atomic<float> loudest{0.0f};
    // Plays the part of a sound card: it asks for 512 stereo frames at a time from its own thread,
    // beginning before the file is open. Only this thread writes the counters, and they are atomic
    // so that the test thread may read them.
    std::thread device([&] {
        std::vector<float> buffer(2 * 512);
        while (!stop.load()) {
            const int got = player.readAudio(buffer.data(), 512);
            framesHeard += got;
            // Each frame is two interleaved samples, so the frames received are doubled to walk
            // the buffer.
            for (int i = 0; i < 2 * got; ++i)
                if (std::abs(buffer[i]) > loudest.load()) loudest.store(std::abs(buffer[i]));
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    });
    player.open("tiny_av.mp4", true);
    // A zero frame delta: only the sound the device consumes moves playback on.
    const bool done = runUntil(
        player, [&] { return log.has("finished"); }, 0.0);
    // The thread is stopped and joined before the assertion, which returns from the test on
    // failure. Destroying a thread that is still joinable would end the whole process.
    stop = true;
    device.join();
    ASSERT_TRUE(done);
    EXPECT_EQ(log.events, (Events{"prepared", "first frame", "finished"}));
    // One second of sound is 48000 frames, with one picture's worth, 48000 / 25 = 1920, allowed
    // either way.
    EXPECT_NEAR(framesHeard.load(), kRate * 1.0, kRate * kFrameDt);
    // A full-scale tone at half volume.
    EXPECT_GT(loudest.load(), 0.05f);
    EXPECT_LE(loudest.load(), 0.5f + 1e-3f);
}

TEST_F(FfmpegPlayerTest, ClosingMidwayStopsEverything) {
    // Nobody reads the sound in this test and the queues hold little, so the worker soon has
    // nowhere to put its output. Close must wake it rather than wait for room.
    FfmpegVideoPlayer player(clipOptions(44100, 2));
    VideoEventLog log{player};
    player.open("tiny_av.mp4", true);
    ASSERT_TRUE(runUntil(player, [&] { return log.has("first frame"); }));
    player.close();  // the worker is waiting for room in the full queues
    EXPECT_FALSE(player.isOpen());
    EXPECT_EQ(player.currentFrame(), nullptr);
    float sample[2] = {1.0f, 1.0f};
    EXPECT_EQ(player.readAudio(sample, 1), 0);
    // The sample began at 1, so the zero proves that silence is written even when no frames are
    // returned. A device can play the buffer without checking the count.
    EXPECT_EQ(sample[0], 0.0f);
    for (int i = 0; i < 5; ++i) player.update(kFrameDt), player.poll();
    EXPECT_EQ(log.events, (Events{"prepared", "first frame"}));

    // Reopening right away, and destroying the player while the file is still opening.
    player.open("tiny_av.mp4", true);
    player.open("tiny_silent.mp4", true);
}

TEST_F(FfmpegPlayerTest, TheDecoderModuleIsMappedOnlyWhileAVideoIsOpen) {
    // Needs each player of earlier tests in this process to have released the module.
    ASSERT_FALSE(DecoderLibrary::isLoaded());
    ASSERT_FALSE(mapped("libavcodec"));
    {
        FfmpegVideoPlayer first(clipOptions()), second(clipOptions());
        VideoEventLog firstLog{first}, secondLog{second};
        first.open("tiny_av.mp4", true);
        second.open("tiny_silent.mp4", true);
        EXPECT_TRUE(mapped("libavcodec"));
        ASSERT_TRUE(runUntil(first, [&] { return firstLog.has("first frame"); }));
        // Closing the first player must not unload the code the second one is still running.
        first.close();
        EXPECT_TRUE(DecoderLibrary::isLoaded());  // the second decoder still holds it
        // Finishing is not closing: the module is held until the close on the next line.
        ASSERT_TRUE(runUntil(second, [&] { return secondLog.has("finished"); }));
        second.close();
        EXPECT_FALSE(DecoderLibrary::isLoaded());
        EXPECT_FALSE(mapped("libavcodec"));

        // Loaded again for the next video.
        first.open("tiny_av.mp4", true);
        ASSERT_TRUE(runUntil(first, [&] { return firstLog.has("finished"); }));
        EXPECT_TRUE(firstLog.lastErrorDetail.empty()) << firstLog.lastErrorDetail;
    }
    EXPECT_FALSE(mapped("libavcodec"));
}

TEST_F(FfmpegPlayerTest, AMissingDecoderModuleFailsTheLoadAndSaysWhere) {
    const fs::path missing = temp_ / "libvimo_media_decoder.so";
    DecoderLibrary::setModuleFile(missing);
    FfmpegVideoPlayer player(clipOptions());
    VideoEventLog log{player};
    player.open("tiny_av.mp4", true);
    // Puts the usual module back right after the open has tried the wrong one, ahead of any
    // assertion that could leave the test early and spoil the following ones.
    DecoderLibrary::setModuleFile({});
    // The failure is known as soon as open returns, but its event still waits for a poll like any
    // other.
    EXPECT_FALSE(player.isOpen());
    ASSERT_TRUE(runUntil(player, [&] { return !log.lastErrorDetail.empty(); }));
    EXPECT_EQ(log.events, (Events{"error LOAD_FAILED"}));
    EXPECT_NE(log.lastErrorDetail.find(missing.string()), std::string::npos) << log.lastErrorDetail;

    // The same player recovers; a failed load leaves nothing behind that blocks the next.
    player.open("tiny_av.mp4", true);  // the real module again
    EXPECT_TRUE(runUntil(player, [&] { return log.has("first frame"); }));
}

}  // namespace
