/*
 * Plays scheduled input into the world's Input by frame number. The builder methods all end up in
 * at(), which files a closure under its frame; feed, registered as a feeder, counts frames and
 * runs the closures due. Closures hold their values by copy, and those of one frame run in the
 * order they were added.
 */
#include "engine/input/input_script.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/input/input.h"

namespace engine {

InputScript::InputScript(World& world, double frameSeconds)
    : input_(Input::of(world)), frameSeconds_(frameSeconds > 0 ? frameSeconds : 1.0 / 60.0) {
    feeder_ = input_.addFeeder([this](InputSource& source) { feed(source); });
}

InputScript::~InputScript() { input_.removeFeeder(feeder_); }

void InputScript::feed(InputSource& source) {
    // Counted before the lookup, so the first frame fed is 1; actions filed under 0 or less, or
    // under a frame already fed, never run.
    ++frame_;
    auto it = actions_.find(frame_);
    if (it == actions_.end()) return;
    for (auto& action : it->second) action(source);
}

int InputScript::framesFor(double seconds) const {
    // 2 s at 1/60 s per frame gives 120 frames; 0 s gives 1, so a release falls at least one frame
    // after its press.
    return std::max(1, static_cast<int>(std::llround(seconds / frameSeconds_)));
}

Vec2 InputScript::toScreen(Vec3 worldPoint) const {
    if (!worldToScreen_) throw std::logic_error("InputScript: world points need setWorldToScreen");
    return worldToScreen_(worldPoint);
}

InputScript& InputScript::at(int frame, std::function<void(InputSource&)> action) {
    actions_[frame].push_back(std::move(action));
    return *this;
}

InputScript& InputScript::tap(int frame, Vec2 pixel, int finger) { return hold(frame, pixel, 0, finger); }

InputScript& InputScript::tapWorld(int frame, Vec3 worldPoint, int finger) {
    // The point is converted now, while scripting, so later camera movement does not shift the
    // tap.
    return tap(frame, toScreen(worldPoint), finger);
}

InputScript& InputScript::hold(int frame, Vec2 pixel, double seconds, int finger) {
    at(frame, [=](InputSource& s) { s.touchDown(finger, pixel); });
    return at(frame + framesFor(seconds), [=](InputSource& s) { s.touchUp(finger, pixel); });
}

InputScript& InputScript::drag(int frame, Vec2 from, Vec2 to, int frames, int finger) {
    frames = std::max(1, frames);
    at(frame, [=](InputSource& s) { s.touchDown(finger, from); });
    for (int i = 1; i <= frames; ++i) {
        // From x 0 to 100 in 4 frames starting at frame 10: moves to 25, 50, 75 and 100 on frames
        // 11 to 14, lift on 15.
        Vec2 p = from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames));
        at(frame + i, [=](InputSource& s) { s.touchMove(finger, p); });
    }
    return at(frame + frames + 1, [=](InputSource& s) { s.touchUp(finger, to); });
}

InputScript& InputScript::cancel(int frame, int finger) {
    return at(frame, [=](InputSource& s) { s.touchCancel(finger); });
}

InputScript& InputScript::click(int frame, Vec2 pixel, int button) {
    at(frame, [=](InputSource& s) {
        s.mouseMove(pixel);
        s.mouseButton(button, true);
    });
    return at(frame + 1, [=](InputSource& s) { s.mouseButton(button, false); });
}

InputScript& InputScript::pressKey(int frame, KeyCode key) { return holdKey(frame, key, 0); }

InputScript& InputScript::holdKey(int frame, KeyCode key, double seconds) {
    at(frame, [=](InputSource& s) { s.key(key, true); });
    return at(frame + framesFor(seconds), [=](InputSource& s) { s.key(key, false); });
}

}  // namespace engine
