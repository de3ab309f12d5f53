#include "engine/input/input.h"

#include <algorithm>

#include "engine/core/world.h"

namespace engine {

Input::Input(World& world) : world_(world) {
    hook_ = world.addHook(FramePhase::Input, [this] { beginFrame(); });
}

Input::~Input() { world_.removeHook(FramePhase::Input, hook_); }

Input& Input::of(World& world) { return world.service<Input>(); }

const Input::Button& Input::keyState(KeyCode k) const {
    static const Button none;
    int i = static_cast<int>(k);
    return i > 0 && i < static_cast<int>(KeyCode::Max) ? keys_[static_cast<std::size_t>(i)] : none;
}

void Input::touchDown(int id, Vec2 p) { queue_.push_back({Queued::TouchDown, id, p}); }
void Input::touchMove(int id, Vec2 p) { queue_.push_back({Queued::TouchMove, id, p}); }
void Input::touchUp(int id, Vec2 p) { queue_.push_back({Queued::TouchUp, id, p}); }
void Input::touchCancel(int id) { queue_.push_back({Queued::TouchCancel, id, {}}); }
void Input::mouseMove(Vec2 p) { queue_.push_back({Queued::MouseMove, 0, p}); }
void Input::mouseButton(int b, bool down) { queue_.push_back({Queued::MouseButton, b, {}, down}); }
void Input::key(KeyCode k, bool down) { queue_.push_back({Queued::Key, static_cast<int>(k), {}, down}); }
void Input::text(const std::string& utf8) { queue_.push_back({Queued::Text, 0, {}, false, utf8}); }

void Input::beginFrame() {
    // Touches that ended last frame are gone; the rest are stationary until they move.
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (auto& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    for (auto& b : buttons_) b.down = b.up = false;
    for (auto& k : keys_) k.down = k.up = false;
    anyKeyDown_ = false;
    text_.clear();

    // A press and release queued in one frame are split: the release waits for the next frame,
    // so every tap has a frame where it is down.
    std::vector<Queued> later;
    std::vector<int> pressedNow;
    auto alreadyPressed = [&](int key) { return std::find(pressedNow.begin(), pressedNow.end(), key) != pressedNow.end(); };
    for (auto& q : queue_) {
        if (!later.empty()) {
            later.push_back(q);
            continue;
        }
        switch (q.kind) {
            case Queued::TouchDown:
            case Queued::TouchMove:
            case Queued::TouchCancel: applyTouch(q); break;
            case Queued::TouchUp: {
                auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == q.id; });
                if (it != touches_.end() && it->phase == TouchPhase::Began)
                    later.push_back(q);
                else
                    applyTouch(q);
                break;
            }
            case Queued::MouseMove:
                pointer_ = q.pos;
                pointerFromTouch_ = false;
                break;
            case Queued::MouseButton: {
                if (!valid(q.id)) break;
                Button& b = buttons_[static_cast<std::size_t>(q.id)];
                if (q.down && !b.held) {
                    b.down = b.held = true;
                    pressedNow.push_back(-1 - q.id);
                } else if (!q.down && b.held) {
                    if (alreadyPressed(-1 - q.id)) {
                        later.push_back(q);
                        break;
                    }
                    b.held = false;
                    b.up = true;
                }
                pointerFromTouch_ = false;
                break;
            }
            case Queued::Key: {
                if (q.id <= 0 || q.id >= static_cast<int>(KeyCode::Max)) break;
                Button& k = keys_[static_cast<std::size_t>(q.id)];
                if (q.down && !k.held) {
                    k.down = k.held = true;
                    anyKeyDown_ = true;
                    pressedNow.push_back(q.id);
                } else if (!q.down && k.held) {
                    if (alreadyPressed(q.id)) {
                        later.push_back(q);
                        break;
                    }
                    k.held = false;
                    k.up = true;
                }
                break;
            }
            case Queued::Text: text_ += q.text; break;
        }
    }
    queue_ = std::move(later);
    emulatePointerFromTouch();
}

void Input::applyTouch(const Queued& q) {
    auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == q.id; });
    switch (q.kind) {
        case Queued::TouchDown:
            if (it == touches_.end()) touches_.push_back({q.id, q.pos, {}, TouchPhase::Began});
            break;
        case Queued::TouchMove:
            if (it != touches_.end()) {
                it->deltaPosition = it->deltaPosition + (q.pos - it->position);
                it->position = q.pos;
                if (it->phase != TouchPhase::Began) it->phase = TouchPhase::Moved;
            }
            break;
        case Queued::TouchUp:
            if (it != touches_.end()) {
                it->deltaPosition = it->deltaPosition + (q.pos - it->position);
                it->position = q.pos;
                it->phase = TouchPhase::Ended;
            }
            break;
        case Queued::TouchCancel:
            if (it != touches_.end()) it->phase = TouchPhase::Canceled;
            break;
        default: break;
    }
}

void Input::emulatePointerFromTouch() {
    const Touch* first = nullptr;
    for (const auto& t : touches_)
        if (t.fingerId == pointerFinger_) first = &t;
    if (!first && !touches_.empty()) first = &touches_.front();
    if (!first) {
        pointerFinger_ = -1;
        return;
    }
    pointerFinger_ = first->fingerId;
    pointerFromTouch_ = true;
    pointer_ = first->position;
    Button& b = buttons_[0];
    switch (first->phase) {
        case TouchPhase::Began: b.down = b.held = true; break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary: b.held = true; break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            b.held = false;
            b.up = true;
            break;
    }
}

}  // namespace engine
