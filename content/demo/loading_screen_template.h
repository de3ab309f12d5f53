#pragma once
// The demo product's loading screen template: background, two characters, a spinning flower and the
// text line of the "loadingScreenTextConfig" resource. Inactive; the navigator copies it per move.
namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace demo {

inline constexpr const char* kLoadingScreenLayer = "LoadingScreen";

engine::GameObject& buildLoadingScreenTemplate(engine::World& world);

}  // namespace demo
