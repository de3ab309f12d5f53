#pragma once
// The frame's input state: touches with phases, the pointer (first touch or mouse), keys.
// A world service: Input::of(world). Queued source events are applied in the Input phase.
#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/input/input_event.h"
#include "engine/input/input_source.h"
#include "engine/input/key_code.h"

namespace engine {

class World;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;
    Vec2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

class Input final : public InputSource {
public:
    explicit Input(World& world);
    ~Input() override;
    static Input& of(World& world);

    // --- queries for this frame
    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& touch(int index) const { return touches_.at(static_cast<std::size_t>(index)); }
    const std::vector<Touch>& touches() const { return touches_; }

    bool getMouseButtonDown(int button) const { return valid(button) && buttons_[button].down; }
    bool getMouseButton(int button) const { return valid(button) && buttons_[button].held; }
    bool getMouseButtonUp(int button) const { return valid(button) && buttons_[button].up; }
    Vec2 mousePosition() const { return pointer_; }
    // True when the pointer follows a touch rather than the mouse.
    bool pointerFromTouch() const { return pointerFromTouch_; }
    // True once the mouse has moved or clicked, until a touch takes the pointer: a mouse is always
    // somewhere on the screen, a lifted finger is not.
    bool pointerFromMouse() const { return pointerFromMouse_; }

    bool getKeyDown(KeyCode k) const { return keyState(k).down; }
    bool getKey(KeyCode k) const { return keyState(k).held; }
    bool getKeyUp(KeyCode k) const { return keyState(k).up; }
    bool anyKeyDown() const { return anyKeyDown_; }
    const std::string& inputString() const { return text_; }

    // --- InputSource: queue events for the next frame
    void touchDown(int fingerId, Vec2 pixel) override;
    void touchMove(int fingerId, Vec2 pixel) override;
    void touchUp(int fingerId, Vec2 pixel) override;
    void touchCancel(int fingerId) override;
    void mouseMove(Vec2 pixel) override;
    void mouseButton(int button, bool down) override;
    void key(KeyCode key, bool down) override;
    void text(const std::string& utf8) override;

    // Called at the start of every frame before the queue is applied, so scripted or polled sources
    // can queue this frame's events.
    EventToken addFeeder(std::function<void(InputSource&)> feeder) { return feeders_.add(std::move(feeder)); }
    void removeFeeder(EventToken token) { feeders_.remove(token); }

    // Sees each event queued from outside the frame loop (a back-end between frames, not the frame's
    // own components or feeders) once, at the start of the frame that takes it, before the feeders.
    EventToken addOutsideObserver(std::function<void(const InputEvent&)> observer) {
        return outsideObservers_.add(std::move(observer));
    }
    void removeOutsideObserver(EventToken token) { outsideObservers_.remove(token); }

    // Applies the queued events; called once per frame by the world.
    void beginFrame();

private:
    struct Button {
        bool down = false, held = false, up = false;
    };
    using Queued = InputEvent;
    static bool valid(int b) { return b >= 0 && b < 3; }
    const Button& keyState(KeyCode k) const;
    void resetFrameFlags();
    // Applies one event unless it is a second change of the same finger, button or key in this
    // frame; returns false when it has to wait for the next frame.
    bool apply(const Queued& q, std::vector<std::pair<int, int>>& changedNow);
    bool applyTouch(const Queued& q, bool changedThisFrame);
    static bool applyButton(Button& b, bool down, bool changedThisFrame);
    void emulatePointerFromTouch();

    World& world_;
    EventToken hook_ = 0, endHook_ = 0;
    Event<InputSource&> feeders_;
    Event<const InputEvent&> outsideObservers_;
    std::vector<Queued> queue_;
    // Events before this index were queued within the last frame (or held back from it).
    std::size_t queuedInFrame_ = 0;
    std::vector<Touch> touches_;
    std::array<Button, 3> buttons_{};
    std::array<Button, static_cast<int>(KeyCode::Max)> keys_{};
    Vec2 pointer_;
    bool pointerFromTouch_ = false;
    bool pointerFromMouse_ = false;
    int pointerFinger_ = -1;
    bool anyKeyDown_ = false;
    std::string text_;
};

}  // namespace engine
