#pragma once
// The burst of stars that rewards a right answer: stars fly out of a point, spin, shrink and fade, and
// the burst removes itself. Raises `finished` when the last star is gone.
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace demo::games {

class StarBurst : public engine::Component {
public:
    int stars = 8;
    float radius = 1.8f;    // world units the stars fly
    float duration = 0.7f;  // seconds
    float starSize = 0.7f;  // world units at the start

    engine::Event<> finished;

protected:
    void start() override;
};

// Plays a burst at `position` (in front of the scene); the burst object destroys itself afterwards.
StarBurst& playStarBurst(engine::World& world, engine::Vec3 position);

// An inactive template for a game's burst: a particle run of `seconds` that reports its end and
// removes itself, shown as `stars` stars flying `radius` units.
engine::GameObject& starBurstTemplate(engine::World& world, const std::string& name, int stars, float radius,
                                      float seconds = 1);

}  // namespace demo::games
