/*
 * Counts wrong answers in a per-world service and turns the third into a deadline on the world's
 * clock.
 */
#include "src/interface/gate/parent_gate_lockout.h"

#include <algorithm>

#include "engine/core/world.h"

namespace VimoUtils::Interface::Gate {

ParentGateLockout& ParentGateLockout::of(engine::World& world) { return world.service<ParentGateLockout>(); }

bool ParentGateLockout::wrongAnswer() {
    if (++wrong_ < MAX_WRONG) return false;
    // Reset here so that three fresh tries follow the lock-out.
    wrong_ = 0;
    lockedUntil_ = world_.time().time + LOCKOUT_SECONDS;
    return true;
}

double ParentGateLockout::secondsLeft() const { return std::max(0.0, lockedUntil_ - world_.time().time); }

}  // namespace VimoUtils::Interface::Gate
