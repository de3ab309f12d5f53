#pragma once
// The platform's online services start. Nothing is contacted on Linux: the start completes at once,
// or after a configured number of polls so callers can exercise their waiting path.
namespace engine::platform {

class OnlineServices {
public:
    enum class State { NotStarted, Initializing, Initialized, Failed };

    struct Options {
        int pollsUntilDone = 0;  // polls after start() before the start completes
        bool succeeds = true;    // whether it completes as Initialized or as Failed
    };

    OnlineServices() = default;
    explicit OnlineServices(Options options) : options_(options) {}

    void start();  // a second start is ignored
    void poll();   // once per frame
    State state() const { return state_; }
    bool isInitializing() const { return state_ == State::Initializing; }
    bool isInitialized() const { return state_ == State::Initialized; }

private:
    void complete();

    Options options_;
    State state_ = State::NotStarted;
    int pollsLeft_ = 0;
};

}  // namespace engine::platform
