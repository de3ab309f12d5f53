// What the build generated into the assets folder for the games: a colour picture for every
// catalogue entry, the spoken clip of every word (found from the word as written, diacritics and
// all) and of every prompt, the game sounds, all at about one loudness.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "content/demo/pictures/picture_catalogue.h"
#include "content/demo/pictures/picture_library.h"
#include "content/demo/voices/voice_clips.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/texture.h"
#include "tests/demo/kit/source_catalogue.h"

namespace {

namespace fs = std::filesystem;
using demo::pictures::PictureCatalogue;

// Loads the generated pictures and clips from the assets folder and measures them. The catalogue
// supplies the expected picture and word names, so a new entry is tested without a change here,
// while prompt names come from list files. Pictures are judged by their pixels in colourful and
// clips by activeLevelDb, whose results the last test gathers in one map to compare the extremes.
// The assets must have been generated beforehand.
const fs::path kAssets = VIMO_TEST_ASSETS_DIR;

const PictureCatalogue& catalogue() { return kittest::sourceCatalogue(); }

// Splits the setting at colons into file paths and takes the first word of each line, so "hello
// spoken text" gives "hello". Blank lines and lines whose first word starts with # give nothing,
// and a file that cannot be opened adds no names.
std::vector<std::string> promptNames() {
    std::vector<std::string> names;
    std::stringstream lists(VIMO_TEST_PROMPT_LISTS);
    for (std::string file; std::getline(lists, file, ':');) {
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);) {
            std::istringstream words(line);
            std::string name;
            if (words >> name && name[0] != '#') names.push_back(name);
        }
    }
    return names;
}

// Drawn in colour: a picture that fell back to the font's plain outlines would be flat white (the pen).
bool colourful(const engine::Texture& picture) {
    int opaque = 0, tinted = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const std::uint32_t p = picture.pixel(x, y);
            // Alpha is the lowest byte and red the highest. Pixels less than about half opaque are
            // left out, so a transparent background does not count.
            if ((p & 0xff) < 128) continue;
            const int r = static_cast<int>(p >> 24), g = static_cast<int>((p >> 16) & 0xff),
                      b = static_cast<int>((p >> 8) & 0xff);
            ++opaque;
            // The lowest channel tells white from colour: (255, 255, 255) stays at 255 and is not
            // tinted, while yellow (255, 220, 0) falls to 0 and is.
            tinted += std::min({r, g, b}) < 235 ? 1 : 0;
        }
    // For 100 by 100 pixels, more than 1000 must be opaque; with 2000 opaque, more than 100 must
    // be tinted.
    return opaque > picture.width() * picture.height() / 10 && tinted > opaque / 20;
}

// RMS level in dBFS of the 50 ms windows that are not silence.
double activeLevelDb(const engine::AudioClip& clip) {
    const auto pcm = clip.pcm();
    // The channels share one array, so 48000 Hz in stereo gives 48000 / 20 * 2 = 4800 values a
    // window.
    const std::size_t window = static_cast<std::size_t>(pcm->sampleRate / 20 * pcm->channels);
    double sum = 0;
    std::size_t count = 0;
    for (std::size_t start = 0; start < pcm->samples.size(); start += window) {
        const std::size_t end = std::min(start + window, pcm->samples.size());
        double windowSum = 0;
        for (std::size_t i = start; i < end; ++i) windowSum += double(pcm->samples[i]) * pcm->samples[i];
        // The tiny addend keeps log10 away from zero: digital silence comes out at -180 dB and is
        // skipped. Pauses therefore do not lower a clip's level.
        if (10 * std::log10(windowSum / double(end - start) + 1e-18) < -45) continue;
        sum += windowSum;
        count += end - start;
    }
    // With no window above the -45 dB gate the result is -200, far enough down to break the 3 dB
    // limit against an audible clip.
    return count ? 10 * std::log10(sum / double(count)) : -200;
}

TEST(GeneratedMediaTest, EveryCatalogueEntryHasItsColourPicture) {
    const PictureCatalogue& pictures = catalogue();
    std::vector<std::string> names;
    for (const auto& e : pictures.entries()) names.push_back(e.name);
    for (const auto& icon : pictures.icons()) names.push_back(icon.name);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const auto picture = engine::Texture::load((kAssets / "pictures" / (name + ".png")).string());
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->height(), demo::pictures::kPictureHeight);
        EXPECT_TRUE(colourful(*picture));
    }
    EXPECT_TRUE(fs::exists(kAssets / "pictures" / "LICENSE-NotoColorEmoji.txt"));
    EXPECT_TRUE(fs::exists(kAssets / "pictures" / "catalogue.json"));
}

TEST(GeneratedMediaTest, EveryWordIsSpokenUnderTheClipNameOfItsWrittenForm) {
    for (const auto& e : catalogue().entries()) {
        SCOPED_TRACE(e.word);
        const auto clip = engine::AudioClip::fromFile(demo::voices::voicePath(kAssets, demo::voices::clipName(e.word)));
        ASSERT_TRUE(clip.has_value());
        // The games match a clip to its picture by name.
        EXPECT_EQ(clip->name(), e.name);
        EXPECT_GT(clip->length(), 0.2);
    }
}

TEST(GeneratedMediaTest, PromptsAndGameSoundsExistAtOneLoudness) {
    std::map<std::string, double> levels;
    for (const std::string& name : promptNames()) {
        const auto clip = engine::AudioClip::fromFile(demo::voices::voicePath(kAssets, name));
        ASSERT_TRUE(clip.has_value()) << name;
        levels[name] = activeLevelDb(*clip);
    }
    for (const auto& e : catalogue().entries())
        levels[e.name] = activeLevelDb(*engine::AudioClip::fromFile(demo::voices::voicePath(kAssets, e.name)));
    using demo::voices::GameSound;
    for (GameSound sound : {GameSound::Good, GameSound::Bad, GameSound::Tap}) {
        const auto clip = engine::AudioClip::fromFile(demo::voices::gameSoundPath(kAssets, sound));
        ASSERT_TRUE(clip.has_value());
        EXPECT_LT(clip->length(), 1.0);
        // A prompt name is a single word, so the space in this key keeps a sound from replacing a
        // prompt's level.
        levels["sound " + std::to_string(static_cast<int>(sound))] = activeLevelDb(*clip);
    }
    const auto [quietest, loudest] = std::minmax_element(
        levels.begin(), levels.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    EXPECT_LT(loudest->second - quietest->second, 3.0)
        << "loudest " << loudest->first << ", quietest " << quietest->first;
}

}  // namespace
