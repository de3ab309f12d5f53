#pragma once
// Work that runs outside the frame loop in real time and that the world's results wait on (a
// network probe on a thread of its own). A loop on the real clock needs nothing of it; a loop on a
// simulated clock asks it, so that simulated time never runs ahead of the outside world while such
// work is in flight. A world service.
#include <chrono>
#include <memory>

namespace engine {

class World;

class OutsideWork {
public:
    using Clock = std::chrono::steady_clock;

    // One piece of work: in flight from begin() until finish() or the ticket's end, and never
    // longer than the limit it was begun with. finish() may be called from any thread, more than once.
    class Ticket {
    public:
        ~Ticket() { finish(); }
        Ticket(const Ticket&) = delete;
        Ticket& operator=(const Ticket&) = delete;
        void finish();

    private:
        friend class OutsideWork;
        struct State;
        Ticket(std::shared_ptr<State> state, unsigned long id) : state_(std::move(state)), id_(id) {}
        std::shared_ptr<State> state_;
        unsigned long id_;
    };

    explicit OutsideWork(World& world);
    static OutsideWork& of(World& world);

    [[nodiscard]] std::unique_ptr<Ticket> begin(Clock::duration limit);
    // Work in flight and within its limit.
    bool pending() const;
    // Returns when no work is pending or at `until`, whichever comes first.
    void waitUntil(Clock::time_point until) const;

private:
    std::shared_ptr<Ticket::State> state_;
};

}  // namespace engine
