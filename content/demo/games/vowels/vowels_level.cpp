/*
 * Reads a vowels level from text: readVowelsLevel gives the shared reader the expected version and
 * fillVowels, which copies the fields one by one. A field that yields no value falls back to 0, an
 * empty text or the struct's default.
 */
#include "content/demo/games/vowels/vowels_level.h"

#include "content/demo/pack/level_reading.h"
#include "content/demo/pack/look_names.h"

namespace demo::games::vowels {

namespace {
constexpr int kMostWords = 200;

void fillVowels(const pack::FieldReader& read, VowelsLevel& level) {
    level.words = read.names("/words", kMostWords);
    level.picturesAsked = read.whole("/picturesAsked", 1, kMostWords).value_or(0);
    // Compared only when both fields gave something, so an absent list or count does not raise
    // this fault. Asking 12 of 10 words is a fault, since none is asked twice; 10 of 10 passes.
    if (level.picturesAsked > 0 && !level.words.empty() && level.picturesAsked > static_cast<int>(level.words.size()))
        read.fault("/picturesAsked", "is " + std::to_string(level.picturesAsked) + ", more than the " +
                                         std::to_string(level.words.size()) + " words of /words");
    level.hearts = read.whole("/hearts", 1, 10).value_or(0);
    level.wands = read.whole("/wands", 1, kMostWands).value_or(0);
    level.instructionClip = read.text("/instructionClip").value_or("");
    level.background = pack::readBackground(read).value_or(level.background);
    level.character = pack::readCharacter(read).value_or(level.character);
    level.pictureSlideSeconds = static_cast<float>(read.seconds("/pictureSlideSeconds", 0.05, 10).value_or(0));
    level.wandMoveSeconds = static_cast<float>(read.seconds("/wandMoveSeconds", 0.05, 10).value_or(0));
}
}  // namespace

std::optional<VowelsLevel> readVowelsLevel(const std::string& text, const std::string& file, pack::PackFaults& faults) {
    return pack::readLevel(text, file, faults, kVowelsLevelVersion, fillVowels);
}

}  // namespace demo::games::vowels
