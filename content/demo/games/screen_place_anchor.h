#pragma once
// Keeps an object at a place of the view (a corner or an edge) while the window changes between
// 16:9 and 4:3 and while the camera pans; it moves the object only when one of them changed.
#include "content/demo/games/game_layout.h"
#include "engine/core/component.h"

namespace engine {
class GameObject;
}

namespace demo::games {

class ScreenPlaceAnchor : public engine::Component {
public:
    ScreenPlace place{};

    // Puts the object in place now (a scene builder calls it so the first frame is right, too).
    void apply();

protected:
    void lateUpdate() override;

private:
    engine::Vec3 cameraPosition_;
    float aspect_ = 0, size_ = 0;
};

// Anchors the object at the place and puts it there now.
void keepAtScreenPlace(engine::GameObject& object, ScreenPlace place);

}  // namespace demo::games
