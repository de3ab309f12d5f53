#pragma once
// Kavo, the mascot of the letter games, as a face: one face picture per animation state, shown by the
// animator the game plays on him. The first state is his resting one.
#include <span>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace engine {
class Animator;
class Transform;
class World;
}  // namespace engine

namespace demo::games::letters {

// How long Kavo shows a mood before he rests again.
inline constexpr float kKavoMoodSeconds = 1.0f;

struct KavoState {
    const char* state;      // the animator state the game plays
    std::string_view face;  // catalogue icon
    float seconds;          // how long the state shows (the resting one loops)
};

engine::Animator& kavoHead(engine::World& world, const std::string& name, engine::Vec3 position, float height,
                           std::span<const KavoState> states, engine::Transform* parent = nullptr, int order = 0);

}  // namespace demo::games::letters
