#pragma once
// Advances the playing particle effects of a world once per frame (after Update, on the scaled clock).
// Effects join when they play and leave when they stop, pause or are disabled.
#include <vector>

#include "engine/core/event.h"
#include "engine/core/object.h"

namespace engine {

class ParticleEffect;
class World;

class ParticleSimulation {
public:
    explicit ParticleSimulation(World& world);
    ~ParticleSimulation();
    ParticleSimulation(const ParticleSimulation&) = delete;
    ParticleSimulation& operator=(const ParticleSimulation&) = delete;
    static ParticleSimulation& of(World& world);

    void add(ParticleEffect& effect);
    std::size_t activeCount() const { return effects_.size(); }

private:
    void advance();

    World& world_;
    EventToken hook_ = 0;
    std::vector<Ref<ParticleEffect>> effects_;
};

}  // namespace engine
