/*
 * Counts polls down to completion: with 2 configured, the second poll settles the state, while
 * zero or less settles it inside start().
 */
#include "engine/platform/online_services.h"

namespace engine::platform {

void OnlineServices::start() {
    if (state_ != State::NotStarted) return;
    state_ = State::Initializing;
    pollsLeft_ = options_.pollsUntilDone;
    if (pollsLeft_ <= 0) complete();
}

void OnlineServices::poll() {
    if (state_ != State::Initializing) return;
    if (--pollsLeft_ <= 0) complete();
}

void OnlineServices::complete() { state_ = options_.succeeds ? State::Initialized : State::Failed; }

}  // namespace engine::platform
