#pragma once
// Wrong answers to the parent gate, counted over every opening of it in the run (closing and opening
// it again starts no fresh count); the third one locks the gate for 30 seconds of the scaled clock.
namespace engine {
class World;
}

namespace VimoUtils::Interface::Gate {

class ParentGateLockout {
public:
    static constexpr int MAX_WRONG = 3;
    static constexpr double LOCKOUT_SECONDS = 30;

    explicit ParentGateLockout(engine::World& world) : world_(world) {}
    static ParentGateLockout& of(engine::World& world);

    // Counts a wrong answer; true when it was the last one allowed and the lock-out began.
    bool wrongAnswer();
    // The count starts again.
    void rightAnswer() { wrong_ = 0; }
    int triesLeft() const { return MAX_WRONG - wrong_; }
    // Scaled seconds until the gate may be answered again; 0 when it may.
    double secondsLeft() const;

private:
    engine::World& world_;
    int wrong_ = 0;
    double lockedUntil_ = -1;
};

}  // namespace VimoUtils::Interface::Gate
