#pragma once
// Scripted input for tests: "tap at (x, y) on frame 3", "hold for 2 s", "press Escape".
// Frames count from the script's creation: frame 1 is the next frame the world steps.
// The script feeds the world's Input at the start of each frame; it must not outlive the world.
#include <functional>
#include <map>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/input/key_code.h"

namespace engine {

class Input;
class InputSource;
class World;

class InputScript {
public:
    using WorldToScreen = std::function<Vec2(Vec3)>;

    // frameSeconds converts held durations into frames (the runner's fixed step).
    InputScript(World& world, double frameSeconds);
    ~InputScript();
    InputScript(const InputScript&) = delete;
    InputScript& operator=(const InputScript&) = delete;

    // Needed for the world-point forms; usually the main camera's conversion.
    void setWorldToScreen(WorldToScreen convert) { worldToScreen_ = std::move(convert); }

    // Touch (finger 0 unless told): down on `frame`, up on the next frame.
    InputScript& tap(int frame, Vec2 pixel, int finger = 0);
    InputScript& tapWorld(int frame, Vec3 worldPoint, int finger = 0);
    // Down on `frame`, up once `seconds` have passed (at least one frame later).
    InputScript& hold(int frame, Vec2 pixel, double seconds, int finger = 0);
    // Down at `from` on `frame`, one move per frame reaching `to` after `frames` frames, up on the frame
    // after.
    InputScript& drag(int frame, Vec2 from, Vec2 to, int frames, int finger = 0);
    InputScript& cancel(int frame, int finger = 0);

    // Mouse: move there and press on `frame`, release on the next frame.
    InputScript& click(int frame, Vec2 pixel, int button = 0);

    InputScript& pressKey(int frame, KeyCode key);
    InputScript& holdKey(int frame, KeyCode key, double seconds);

    // Any event as raw source calls.
    InputScript& at(int frame, std::function<void(InputSource&)> action);

    // The last frame that has something scripted (0 when empty).
    int lastFrame() const { return actions_.empty() ? 0 : actions_.rbegin()->first; }
    // Frames fed so far.
    int currentFrame() const { return frame_; }
    bool finished() const { return frame_ >= lastFrame(); }

private:
    int framesFor(double seconds) const;
    Vec2 toScreen(Vec3 worldPoint) const;
    void feed(InputSource& source);

    Input& input_;
    double frameSeconds_;
    EventToken feeder_ = 0;
    int frame_ = 0;
    WorldToScreen worldToScreen_;
    std::map<int, std::vector<std::function<void(InputSource&)>>> actions_;
};

}  // namespace engine
