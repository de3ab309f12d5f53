#pragma once
// A child playing the vowel game: reads the word of the picture in place, counts its vowels and taps
// a wand on the screen. The autoplay road and the end-to-end tests play it through these.
#include <optional>

namespace engine {
class World;
}
class VowelsWandEventListener;

namespace demo::games::vowels {

// The number of vowels of the word shown, as a child counts them; nothing while no picture is there.
std::optional<int> vowelsOfShownWord(engine::World& world);
VowelsWandEventListener* wandNumbered(engine::World& world, int number);
// Taps the wand's star where the child sees it; false when there is no such wand.
bool tapWand(engine::World& world, int number);
// Every wand is up and takes taps.
bool wandsReady(engine::World& world);

// Taps the right wand once the wands are up (the driver of the autoplay road; it wins).
void playVowels(engine::World& world);

}  // namespace demo::games::vowels
