#pragma once
// The burst of stars that rewards a right answer: stars fly out of a point, spin, shrink and fade, and
// the burst removes itself. Raises `finished` when the last star is gone.
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"

namespace engine {
class GameObject;
class Transform;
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

struct StarBurstLook {
    int stars = 16;
    float radius = 4.0f;
    float duration = 1.0f;
    float starSize = 1.0f;
};

// An inactive template for games that wait for a particle run to end: a copy plays a particle run
// that reports its end and removes itself, shown as a burst of stars.
engine::GameObject& starBurstTemplate(engine::World& world, const std::string& name, StarBurstLook look = {},
                                      engine::Transform* parent = nullptr);

}  // namespace demo::games
