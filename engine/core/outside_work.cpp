/*
 * Tracks real-time work by id and deadline in a state block shared by the service and its tickets.
 * Beginning work adds an entry, and finishing erases it and wakes waiters. An entry past its
 * deadline stops counting as pending even if nobody finished it.
 */
#include "engine/core/outside_work.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/world.h"

namespace engine {

// Shared with the tickets, which may end on another thread after the world is gone.
struct OutsideWork::Ticket::State {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::pair<unsigned long, Clock::time_point>> inFlight;  // id, deadline
    unsigned long nextId = 0;

    // The caller must hold the mutex.
    bool pendingLocked(Clock::time_point now) const {
        return std::any_of(inFlight.begin(), inFlight.end(), [now](const auto& w) { return w.second > now; });
    }
};

void OutsideWork::Ticket::finish() {
    // Empty after an earlier finish, which makes a repeated call do nothing.
    if (!state_) return;
    {
        std::lock_guard lock(state_->mutex);
        std::erase_if(state_->inFlight, [this](const auto& w) { return w.first == id_; });
    }
    // Notified after unlocking, so a woken waiter can take the mutex; state_ is dropped last
    // because this line needs it.
    state_->changed.notify_all();
    state_.reset();
}

OutsideWork::OutsideWork(World&) : state_(std::make_shared<Ticket::State>()) {}

OutsideWork& OutsideWork::of(World& world) { return world.service<OutsideWork>(); }

std::unique_ptr<OutsideWork::Ticket> OutsideWork::begin(Clock::duration limit) {
    std::lock_guard lock(state_->mutex);
    const unsigned long id = ++state_->nextId;
    state_->inFlight.emplace_back(id, Clock::now() + limit);
    return std::unique_ptr<Ticket>(new Ticket(state_, id));
}

bool OutsideWork::pending() const {
    std::lock_guard lock(state_->mutex);
    return state_->pendingLocked(Clock::now());
}

void OutsideWork::waitUntil(Clock::time_point until) const {
    std::unique_lock lock(state_->mutex);
    // The condition is tested before sleeping, so with nothing pending this returns at once.
    state_->changed.wait_until(lock, until, [this] { return !state_->pendingLocked(Clock::now()); });
}

}  // namespace engine
