#pragma once
// "That was not it", seen on the tapped thing: it shakes and a red cross shows over it for a moment.
// The games add it on a wrong answer, so a child who misses the sound still sees which tap was wrong.
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace VimoUtils::Visual {

class WrongMark : public engine::Component {
public:
    static constexpr float kSeconds = 0.7f;

    // Shows the mark on `target` (again from the start when it still shows).
    static WrongMark& show(engine::GameObject& target);
    bool showing() const;
    // The cross over the target (made on the first mark).
    engine::SpriteRenderer* cross() const { return cross_.get(); }

protected:
    void onDestroy() override;

private:
    void play();
    void placeCross();
    void settle();

    engine::Ref<engine::SpriteRenderer> cross_;
    float restRotation_ = 0;
    bool playing_ = false;
};

}  // namespace VimoUtils::Visual
