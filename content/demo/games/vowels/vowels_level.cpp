#include "content/demo/games/vowels/vowels_level.h"

#include "content/demo/pack/look_names.h"
#include "content/demo/pack/pack_json.h"

namespace demo::games::vowels {

namespace {
constexpr int kMostWords = 200;
}

std::optional<VowelsLevel> readVowelsLevel(const std::string& text, const std::string& file, pack::PackFaults& faults) {
    const auto root = pack::parsePackJson(text, file, faults);
    if (!root) return std::nullopt;
    const std::size_t before = faults.size();
    const pack::FieldReader read(*root, file, faults);
    read.version(kVowelsLevelVersion);
    VowelsLevel level;
    if (const auto* words = read.at("/words")) {
        if (!words->is_array() || words->empty() || words->size() > kMostWords)
            read.fault("/words", "must be a list of 1 to " + std::to_string(kMostWords) + " picture names");
        else
            for (std::size_t i = 0; i < words->size(); ++i)
                if (auto word = read.text("/words/" + std::to_string(i))) level.words.push_back(*word);
    }
    level.picturesAsked = read.whole("/picturesAsked", 1, kMostWords).value_or(0);
    if (level.picturesAsked > 0 && !level.words.empty() && level.picturesAsked > static_cast<int>(level.words.size()))
        read.fault("/picturesAsked", "is " + std::to_string(level.picturesAsked) + ", more than the " +
                                         std::to_string(level.words.size()) + " words of /words");
    level.hearts = read.whole("/hearts", 1, 10).value_or(0);
    level.wands = read.whole("/wands", 1, kMostWands).value_or(0);
    level.instructionClip = read.text("/instructionClip").value_or("");
    if (auto name = read.text("/background")) {
        if (auto theme = pack::gameThemeNamed(*name)) level.background = *theme;
        else
            read.fault("/background", "is '" + *name + "', not one of " + pack::gameThemeNames());
    }
    if (auto name = read.text("/character")) {
        if (auto character = pack::characterNamed(*name)) level.character = *character;
        else
            read.fault("/character", "is '" + *name + "', not one of " + pack::characterNames());
    }
    level.pictureSlideSeconds = static_cast<float>(read.seconds("/pictureSlideSeconds", 0.05, 10).value_or(0));
    level.wandMoveSeconds = static_cast<float>(read.seconds("/wandMoveSeconds", 0.05, 10).value_or(0));
    if (faults.size() != before) return std::nullopt;
    return level;
}

}  // namespace demo::games::vowels
