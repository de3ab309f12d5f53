#pragma once
// The world's running tweens, advanced in the frame's tween phase.
#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/tween/tween.h"

namespace engine {

class World;

class TweenManager {
public:
    explicit TweenManager(World& world);
    ~TweenManager();

    // The world's manager, created on first use.
    static TweenManager& of(World& world);

    TweenHandle add(std::shared_ptr<Tween> tween);
    // Kills every tween of the target; with complete, each jumps to its end and completes first.
    void kill(const void* target, bool complete = false);
    bool isTweening(const void* target) const;
    std::size_t count() const { return tweens_.size(); }

    void update(float scaledDt, float unscaledDt);

private:
    World& world_;
    EventToken hook_ = 0;
    std::vector<std::shared_ptr<Tween>> tweens_;
    std::vector<std::shared_ptr<Tween>> added_;  // join on the next update
};

}  // namespace engine
