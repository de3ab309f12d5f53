/*
 * Checks clips against a sound whose every sample can be calculated. The parameterised tests write
 * a short stereo sine in each format, then load it from the file, from memory and lazily, and
 * compare the results with each other and with the formula. The plain tests at the end need no
 * sound file: they cover input that cannot be read, the sharing of sample buffers between copies,
 * and the empty clip.
 */
#include "engine/audio/audio_clip.h"

#include <gtest/gtest.h>
#include <sndfile.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using engine::AudioClip;

constexpr int kRate = 22050;
constexpr int kFrames = 4410;  // 0.2 s
constexpr float kAmplitude = 0.5f;

// The channels differ in pitch, not in level: at 22050 frames a second the left one repeats every
// 50 frames and the right one every 25. Comparing samples with the left formula therefore exposes
// swapped or mixed channels, which the level alone would not.
float sineAt(int frame, int channel) {
    const float hz = channel == 0 ? 441.0f : 882.0f;
    return kAmplitude * std::sin(2.0f * 3.14159265f * hz * static_cast<float>(frame) / kRate);
}

// Writes a stereo sine file with the codec library itself.
void writeStereoSine(const fs::path& path, int format) {
    // Zeroed first, since libsndfile reads this struct when opening for writing and the fields not
    // set here must not hold garbage.
    SF_INFO info{};
    info.samplerate = kRate;
    info.channels = 2;
    info.format = format;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    ASSERT_NE(file, nullptr) << sf_strerror(nullptr);
    std::vector<float> samples;
    for (int i = 0; i < kFrames; ++i) {
        // Samples are interleaved, left then right, as sf_writef_float expects. That call counts
        // frames, so it is given kFrames although the vector holds twice as many floats.
        samples.push_back(sineAt(i, 0));
        samples.push_back(sineAt(i, 1));
    }
    EXPECT_EQ(sf_writef_float(file, samples.data(), kFrames), kFrames);
    // Closing writes out what the encoder still holds and completes the header; the file is not
    // fit to be read before this.
    sf_close(file);
}

std::vector<std::byte> readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> chars{std::istreambuf_iterator<char>(in), {}};
    std::vector<std::byte> bytes(chars.size());
    std::transform(chars.begin(), chars.end(), bytes.begin(), [](char c) { return static_cast<std::byte>(c); });
    return bytes;
}

// Root mean square of one channel. The stride of 2 makes it valid for stereo clips only. A full
// sine of amplitude 0.5 gives 0.5 / sqrt(2), about 0.354; the file ends partway through a period,
// so the result is only near that.
float rms(const AudioClip& clip, int channel) {
    const auto& s = clip.pcm()->samples;
    double sum = 0;
    for (std::size_t i = static_cast<std::size_t>(channel); i < s.size(); i += 2) sum += s[i] * s[i];
    return static_cast<float>(std::sqrt(sum / static_cast<double>(clip.frames())));
}

struct FormatCase {
    const char* name;
    const char* extension;
    int format;
    float tolerance;  // largest sample error the codec may leave
};

// Gives each test its own folder with a freshly written file. The format name and process id in
// the folder name keep test processes running side by side from deleting each other's files.
class DecodeFormat : public testing::TestWithParam<FormatCase> {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("vimo_audio_clip_" + std::string(GetParam().name) + "_" + std::to_string(getpid()));
        fs::create_directories(dir);
        path = dir / (std::string("chime") + GetParam().extension);
        writeStereoSine(path, GetParam().format);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir, path;
};

TEST_P(DecodeFormat, FromFileAndFromMemoryGiveTheSameSound) {
    std::string error;
    auto fromFile = AudioClip::fromFile(path, &error);
    ASSERT_TRUE(fromFile) << error;
    const auto bytes = readBytes(path);
    auto fromMemory = AudioClip::fromMemory(bytes, "chime", &error);
    ASSERT_TRUE(fromMemory) << error;

    for (const AudioClip* clip : {&*fromFile, &*fromMemory}) {
        // The file's clip takes its name from the file without the extension; the one from memory
        // has the name passed in.
        EXPECT_EQ(clip->name(), "chime");
        EXPECT_EQ(clip->sampleRate(), kRate);
        EXPECT_EQ(clip->channels(), 2);
        EXPECT_EQ(clip->frames(), kFrames);
        EXPECT_NEAR(clip->length(), 0.2, 1e-9);
        // Left and right kept apart, at the written level.
        EXPECT_NEAR(rms(*clip, 0), kAmplitude / std::sqrt(2.0f), 0.02f);
        EXPECT_NEAR(rms(*clip, 1), kAmplitude / std::sqrt(2.0f), 0.02f);
    }
    // Exact equality is right even for the lossy format, as both clips decode the same bytes.
    EXPECT_EQ(fromFile->pcm()->samples, fromMemory->pcm()->samples);
    const auto& s = fromFile->pcm()->samples;
    float worst = 0;
    for (int i = 0; i < kFrames; ++i)
        worst = std::max(worst, std::abs(s[2 * static_cast<std::size_t>(i)] - sineAt(i, 0)));
    EXPECT_LT(worst, GetParam().tolerance);
}

// Read when used: known and measured at once, its samples only once asked for, then the same sound; a
// file that changed meanwhile gives silence of the promised length instead of another sound.
TEST_P(DecodeFormat, ClipReadWhenUsedHoldsNoSamplesUntilThenAndGivesTheSameSound) {
    std::string error;
    auto eager = AudioClip::fromFile(path, &error);
    auto later = AudioClip::fromFileWhenUsed(path, &error);
    ASSERT_TRUE(eager && later) << error;
    EXPECT_TRUE(eager->decoded());
    EXPECT_FALSE(later->decoded());
    EXPECT_EQ(later->name(), "chime");
    EXPECT_EQ(later->frames(), kFrames);
    EXPECT_EQ(later->channels(), 2);
    EXPECT_NEAR(later->length(), 0.2, 1e-9);
    // Asked a second time on purpose: reading the name, frames, channels and length in between
    // must not have triggered decoding. The pcm() call that follows does.
    EXPECT_FALSE(later->decoded());
    EXPECT_EQ(later->pcm()->samples, eager->pcm()->samples);
    EXPECT_TRUE(later->decoded());
    EXPECT_EQ(later->pcmAt(kRate * 2)->frames(), eager->pcmAt(kRate * 2)->frames());

    auto changed = AudioClip::fromFileWhenUsed(path, &error);
    ASSERT_TRUE(changed) << error;
    // The file goes after the clip has been measured but before its samples are read, so pcmAt()
    // has only the remembered length to go by. At the clip's own rate that is exactly kFrames.
    fs::remove(path);
    const auto silent = changed->pcmAt(kRate);
    ASSERT_TRUE(silent);
    EXPECT_EQ(silent->frames(), kFrames);
    EXPECT_TRUE(std::all_of(silent->samples.begin(), silent->samples.end(), [](float v) { return v == 0; }));
}

// The tolerances follow the formats: one 16-bit step is 1/32768, about 0.00003, which fits within
// 1e-4; float samples come back practically unchanged; Vorbis is lossy and needs far more room.
INSTANTIATE_TEST_SUITE_P(Formats, DecodeFormat,
                         testing::Values(FormatCase{"Wav16", ".wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1e-4f},
                                         FormatCase{"WavFloat", ".wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 1e-7f},
                                         FormatCase{"OggVorbis", ".ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 0.1f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AudioClip, UnreadableInputIsReportedNotThrown) {
    std::string error;
    EXPECT_FALSE(AudioClip::fromFile(fs::temp_directory_path() / "vimo_no_such_sound.wav", &error));
    EXPECT_NE(error.find("vimo_no_such_sound.wav"), std::string::npos);
    EXPECT_FALSE(AudioClip::fromFileWhenUsed(fs::temp_directory_path() / "vimo_no_such_sound.wav"));

    // Emptied so that the text checked below can only come from the failed fromMemory call.
    error.clear();
    const std::vector<std::byte> garbage(64, std::byte{0x5a});
    EXPECT_FALSE(AudioClip::fromMemory(garbage, "garbage", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(AudioClip::fromMemory({}, "nothing"));
}

TEST(AudioClip, CopiesShareOnePcmAndConversionsAreKept) {
    engine::PcmBuffer pcm;
    pcm.sampleRate = 1000;
    pcm.channels = 1;
    pcm.samples.assign(1000, 0.25f);
    const AudioClip clip("hum", std::move(pcm));
    const AudioClip copy = clip;
    EXPECT_EQ(copy, clip);
    // Compares the pointers, not the samples: both clips must hold the very same buffer. Asking
    // for the clip's own rate must also hand out that buffer, without a conversion.
    EXPECT_EQ(copy.pcm(), clip.pcm());
    EXPECT_EQ(clip.pcmAt(1000), clip.pcm());

    const auto doubled = clip.pcmAt(2000);
    ASSERT_TRUE(doubled);
    EXPECT_EQ(doubled->sampleRate, 2000);
    EXPECT_NEAR(static_cast<double>(doubled->frames()), 2000.0, 2.0);
    // Converted through one clip and found through its copy, so the kept conversions belong to the
    // shared data.
    EXPECT_EQ(copy.pcmAt(2000), doubled);
    EXPECT_FALSE(clip.pcmAt(1000 * 1000));  // beyond what the converter takes

    const AudioClip none;
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(none.length(), 0.0);
    EXPECT_EQ(none.name(), "");
    EXPECT_FALSE(none.pcmAt(48000));
}

}  // namespace
