#pragma once
// A tween set up on an object ahead of time (in place of an editor's tween animation): it moves,
// scales or turns the object between two values and can be played forwards, backwards or from the
// start, and waited for. Progress is kept, so playing backwards midway returns from where it is.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/tween/easing.h"
#include "engine/tween/tween.h"

namespace engine {

class TweenPreset : public Component {
public:
    enum class Kind { LocalMove, Scale, RotateZ };

    Kind kind = Kind::Scale;
    Vec3 from{1, 1, 1};
    Vec3 to{1, 1, 1};  // RotateZ uses x, in degrees
    float duration = 0.5f;
    float delay = 0;
    Ease ease = Ease::OutBack;
    // Forwards goes to `to` and comes back to `from` (a bounce); backwards plays that in reverse.
    bool yoyo = false;
    // Plays forwards from the start every time the object is enabled.
    bool autoPlay = false;

    void Restart();
    void PlayForward();
    void PlayBackwards();
    bool IsPlaying() const { return playing_.get() != nullptr && !playing_.done(); }
    // 0 at `from`, 1 at the end of a forward play.
    float progress() const { return progress_; }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void playTo(float target);
    void apply(float progress);

    float progress_ = 0;
    TweenHandle playing_;
};

}  // namespace engine
