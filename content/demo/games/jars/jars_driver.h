#pragma once
// A child playing the fruit pattern jars: find the fruit the covered jar needs and tap its crate.
#include <optional>

namespace engine {
class World;
}
class ClickableCrate;

namespace demo::games::jars {

// The covered jar's fruit while the crates take taps (asking, no jar fading); nothing otherwise.
std::optional<int> askedJarFruit(engine::World& world);
// A crate showing that fruit, or one that does not, not disabled; null when there is none.
ClickableCrate* crateWithFruit(engine::World& world, int fruit);
ClickableCrate* crateWithoutFruit(engine::World& world, int fruit);
// A tap at the crate's place on the screen.
bool tapCrate(engine::World& world, const ClickableCrate& crate);
// One right tap whenever the crates take one (the game's autoplay driver).
void playJars(engine::World& world);

}  // namespace demo::games::jars
