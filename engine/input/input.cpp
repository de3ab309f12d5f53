/*
 * Turns queued source events into one consistent input state per frame. Source calls only append
 * to the queue; in the Input phase beginFrame shows outside events to the observers, lets the
 * feeders add theirs, clears last frame's one-frame flags and applies the queue in order. An event
 * that would change the same finger, button or key a second time stops the pass and stays queued
 * with everything behind it. The pointer and button 0 are then derived from the touches.
 */
#include "engine/input/input.h"

#include <algorithm>

#include "engine/core/world.h"

namespace engine {

Input::Input(World& world) : world_(world) {
    hook_ = world.addHook(FramePhase::Input, [this] { beginFrame(); });
    // Marks the queue's length once the frame's own code has had its turn; entries past this mark
    // at the next beginFrame count as coming from outside.
    endHook_ = world.addHook(FramePhase::Render, [this] { queuedInFrame_ = queue_.size(); });
}

Input::~Input() {
    // Both hooks capture this, so they must not outlive the object.
    world_.removeHook(FramePhase::Input, hook_);
    world_.removeHook(FramePhase::Render, endHook_);
}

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
// The one id field carries a finger, a button number or a key code, depending on the event kind.
void Input::mouseButton(int b, bool down) { queue_.push_back({Queued::MouseButton, b, {}, down}); }
void Input::key(KeyCode k, bool down) { queue_.push_back({Queued::Key, static_cast<int>(k), {}, down}); }
void Input::text(const std::string& utf8) { queue_.push_back({Queued::Text, 0, {}, false, utf8}); }

// Has to run before the queue is applied: it removes ended touches, so their finger ids can begin
// again, and clears the edges that new events set. A button's held state spans frames and stays.
void Input::resetFrameFlags() {
    // Touches that ended last frame are gone; the rest are stationary until they move.
    std::erase_if(touches_,
                  [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (auto& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    for (auto& b : buttons_) b.down = b.up = false;
    for (auto& k : keys_) k.down = k.up = false;
    anyKeyDown_ = false;
    text_.clear();
}

void Input::beginFrame() {
    // With a mark of 2 and 5 queued events, the observers see indices 2, 3 and 4. Feeders run
    // afterwards, so their events are not reported.
    for (std::size_t i = std::min(queuedInFrame_, queue_.size()); i < queue_.size(); ++i)
        outsideObservers_.raise(queue_[i]);
    // Feeders still read last frame's flags and touches here, as the reset comes after them.
    feeders_.raise(*this);
    resetFrameFlags();

    // Each finger, button and key changes at most once per frame (a tap queued within one frame
    // still gets its down frame). The first event that has to wait holds back all later ones so
    // their order is kept.
    std::vector<std::pair<int, int>> changedNow;  // (event kind, id)
    std::vector<Queued> later;
    for (auto& q : queue_) {
        // Down, up, down of one key queued together take three frames: the first down applies now,
        // the up waits and keeps the second down behind it, and each following frame takes one
        // more.
        if (later.empty() && apply(q, changedNow)) continue;
        later.push_back(std::move(q));
    }
    queue_ = std::move(later);
    // Held-back events were already offered to the observers, so they go below the mark.
    queuedInFrame_ = queue_.size();
    emulatePointerFromTouch();
}

bool Input::apply(const Queued& q, std::vector<std::pair<int, int>>& changedNow) {
    auto changed = [&](int group, int id) {
        return std::find(changedNow.begin(), changedNow.end(), std::pair{group, id}) != changedNow.end();
    };
    enum Group { TouchGroup, ButtonGroup, KeyGroup };
    switch (q.kind) {
        case Queued::TouchDown:
        case Queued::TouchMove:
        case Queued::TouchUp:
        case Queued::TouchCancel: {
            bool wasChanged = changed(TouchGroup, q.id);
            if (!applyTouch(q, wasChanged)) return false;
            // Moves are not recorded as changes, so a finger already on the screen can move
            // several times and still end within one frame.
            if (q.kind != Queued::TouchMove && !wasChanged) changedNow.emplace_back(TouchGroup, q.id);
            return true;
        }
        case Queued::MouseMove:
            pointer_ = q.pos;
            pointerFromTouch_ = false;
            pointerFromMouse_ = true;
            return true;
        case Queued::MouseButton: {
            // An unknown button counts as applied; returning false would keep it queued and block
            // everything behind it.
            if (!valid(q.id)) return true;
            if (!applyButton(buttons_[static_cast<std::size_t>(q.id)], q.down, changed(ButtonGroup, q.id)))
                return false;
            changedNow.emplace_back(ButtonGroup, q.id);
            pointerFromTouch_ = false;
            pointerFromMouse_ = true;
            return true;
        }
        case Queued::Key: {
            if (q.id <= 0 || q.id >= static_cast<int>(KeyCode::Max)) return true;
            Button& k = keys_[static_cast<std::size_t>(q.id)];
            bool wasDown = k.down;
            if (!applyButton(k, q.down, changed(KeyGroup, q.id))) return false;
            changedNow.emplace_back(KeyGroup, q.id);
            // A repeated press of a held key leaves down unset, so only a new press counts here.
            if (k.down && !wasDown) anyKeyDown_ = true;
            return true;
        }
        case Queued::Text: text_ += q.text; return true;
    }
    return true;
}

bool Input::applyButton(Button& b, bool down, bool changedThisFrame) {
    if (down == b.held) return true;  // repeated press or release: nothing changes
    // The queue gives a button one edge per frame, so a quick click reads as down in one frame and
    // up in the next.
    if (changedThisFrame) return false;
    b.held = down;
    (down ? b.down : b.up) = true;
    return true;
}

bool Input::applyTouch(const Queued& q, bool changedThisFrame) {
    auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == q.id; });
    bool ended = it != touches_.end() && (it->phase == TouchPhase::Ended || it->phase == TouchPhase::Canceled);
    // Anything after a finger's end in this frame belongs to its next touch.
    if (ended) return false;
    switch (q.kind) {
        case Queued::TouchDown:
            if (it == touches_.end()) touches_.push_back({q.id, q.pos, {}, TouchPhase::Began});
            break;
        case Queued::TouchMove:
            if (it != touches_.end() && !(q.pos == it->position)) {
                // Sums the frame's moves: from x 0 to 3 and then to 5 gives a delta of 5, not 2.
                it->deltaPosition = it->deltaPosition + (q.pos - it->position);
                it->position = q.pos;
                // A new finger keeps Began even if it moves at once; emulatePointerFromTouch looks
                // for that phase and would otherwise miss the finger.
                if (it->phase != TouchPhase::Began) it->phase = TouchPhase::Moved;
            }
            break;
        case Queued::TouchUp:
        case Queued::TouchCancel:
            if (it == touches_.end()) break;
            if (changedThisFrame) return false;  // it began this frame: end it in the next one
            if (q.kind == Queued::TouchUp) {
                it->deltaPosition = it->deltaPosition + (q.pos - it->position);
                it->position = q.pos;
            }
            it->phase = q.kind == Queued::TouchUp ? TouchPhase::Ended : TouchPhase::Canceled;
            break;
        default: break;
    }
    return true;
}

void Input::emulatePointerFromTouch() {
    // The pointer follows one finger from its start to its end; it takes up a new finger only when
    // one begins, so button 0 is never held without having gone down.
    const Touch* followed = nullptr;
    for (const auto& t : touches_)
        if (t.fingerId == pointerFinger_) followed = &t;
    if (!followed)
        for (const auto& t : touches_)
            if (t.phase == TouchPhase::Began) {
                // Fingers already resting are passed over: if 1 and 2 are down and the followed 1
                // lifts, 2 does not take the pointer, which waits for a new touch.
                followed = &t;
                break;
            }
    if (!followed) {
        pointerFinger_ = -1;
        return;
    }
    // This runs after the queue, so a followed finger overrides mouse moves applied in the same
    // frame.
    pointerFinger_ = followed->fingerId;
    pointerFromTouch_ = true;
    pointerFromMouse_ = false;
    pointer_ = followed->position;
    Button& b = buttons_[0];
    switch (followed->phase) {
        case TouchPhase::Began: b.down = b.held = true; break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary: b.held = true; break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            b.held = false;
            b.up = true;
            pointerFinger_ = -1;
            break;
    }
}

}  // namespace engine
