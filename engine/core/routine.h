#pragma once
// Frame routines: C++20 coroutines resumed by the world's scheduler.
//
//   engine::Routine blink() {
//       co_await engine::Seconds{0.5};
//       co_await engine::NextFrame{};
//       co_await otherRoutine();  // runs it and waits for its end
//   }
//   startRoutine(blink());       // from a component; ends when the component does
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

namespace engine {

struct NextFrame {};
struct EndOfFrame {};
struct Seconds {
    double seconds;
};  // scaled time
struct RealSeconds {
    double seconds;
};  // real time, unaffected by time scale
struct Until {
    std::function<bool()> done;
};

class RoutineScheduler;
struct RoutineState;

// Refers to a started routine; reads as finished once it ended or was stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> s) : state_(std::move(s)) {}
    bool finished() const;
    void stop();
    explicit operator bool() const { return !state_.expired(); }
    const std::weak_ptr<RoutineState>& state() const { return state_; }

private:
    std::weak_ptr<RoutineState> state_;
};

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    enum class Wait { None, NextFrame, EndOfFrame, ScaledTime, RealTime, Predicate, Routine };

    struct promise_type {
        Wait wait = Wait::None;
        double resumeAt = 0;
        std::function<bool()> predicate;
        std::weak_ptr<RoutineState> child;
        std::shared_ptr<RoutineState> pendingChild;  // a nested routine to start on suspension
        RoutineScheduler* scheduler = nullptr;
        RoutineState* self = nullptr;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(EndOfFrame);
        std::suspend_always await_transform(Seconds s);
        std::suspend_always await_transform(RealSeconds s);
        std::suspend_always await_transform(Until u);
        std::suspend_always await_transform(Routine&& r);
        std::suspend_always await_transform(RoutineHandle h);
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();

    Handle release() {
        auto h = handle_;
        handle_ = {};
        return h;
    }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_{};
};

}  // namespace engine
