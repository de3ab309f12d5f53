#pragma once
// A figure that flies forward at a steady speed and flaps up on a tap, unless the tap lands on one of
// the excepted controls (the game's close button by default). It rests, kinematic, until Init().
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/physics/collider2d.h"

namespace engine {
class Rigidbody2D;
}

namespace VimoUtils::Characters {

class FlappyChar : public engine::Component {
public:
    void Init() { dead = false; }
    // True when the hit lands on an object carrying a component named in hitExceptionScriptNames.
    bool checkHit(const engine::RaycastHit2D& hit) const;

    std::vector<std::string> hitExceptionScriptNames{"GameCloseButton"};
    float forceToAdd = 2;
    float speed = 4;
    bool dead = true;
    engine::Ref<engine::Rigidbody2D> body;

    void remapReferences(const engine::ReferenceMap& map) override { map.remap(body); }

protected:
    void awake() override;
    void update() override;
    void lateUpdate() override;

private:
    // Whether a tap at the pointer position may flap.
    bool tapAllowed() const;
    void flap();
};

}  // namespace VimoUtils::Characters
