#pragma once
// An animation controller: plays one named state at a time. States may be declared with a length so
// callers can ask whether a state has finished; the renderer reads the current state and its time.
// Time advances on the scaled clock only while the component is enabled on an active object.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"

namespace engine {

class Animator : public Component {
public:
    struct State {
        std::string name;
        float length = 0;  // seconds; 0 = unknown
        bool loop = false;
    };

    Animator() = default;
    // A copy starts where the original is, but its clock runs only once it is enabled itself.
    Animator(const Animator& other);

    // Optional: once states are declared, playing an unknown name is refused with a warning.
    void addState(std::string name, float lengthSeconds = 0, bool loop = false);
    const std::vector<State>& states() const { return states_; }
    // Played when the animator wakes, and at once if nothing plays yet.
    void setDefaultState(std::string name);

    // Starts `name` from `normalizedTime` (0 = start, 1 = end); returns false for an unknown state.
    bool play(std::string_view name, float normalizedTime = 0);
    const std::string& currentState() const { return current_; }
    bool isInState(std::string_view name) const { return current_ == name; }

    float speed() const { return speed_; }
    void setSpeed(float speed);

    // Seconds played in the current state, times the speed.
    float stateTime() const;
    // stateTime / length, or 0 when the length is unknown.
    float normalizedTime() const;
    // True for a non-looping state of known length that has played to its end.
    bool isStateFinished() const;

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    const State* find(std::string_view name) const;
    double now() const;
    void fold();  // moves the running time into elapsed_

    std::vector<State> states_;
    std::string defaultState_;
    std::string current_;
    float speed_ = 1;
    double elapsed_ = 0;
    double since_ = 0;
    bool running_ = false;
};

}  // namespace engine
