#pragma once
// The travelling picture: child k is the group of pictures of letter k. While it rides, an open crate
// of its letter that it touches takes it in.
#include <vector>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/physics/collision_listener2d.h"
#include "engine/tween/easing.h"
#include "src/visual/object_sequence.h"

namespace engine {
class Collider2D;
}
class S_Crate;
class S_ElementsGroup;
class S_Letter;

class S_Element : public VimoUtils::Visual::ObjectSequence, public engine::CollisionListener2D {
public:
    static constexpr int kRiding = 0;
    static constexpr int kArrived = 1;  // in a crate, or at the end of the path
    static constexpr float kIntoCrateSeconds = 1;

    S_ElementsGroup* CurrentGroup() const;
    // The letter of the picture shown; null before a group shows one.
    S_Letter* CurrentLetter() const;

    void onTriggerEnter2D(engine::Collider2D& other) override;
    void onTriggerExit2D(engine::Collider2D& other) override;

    void remapReferences(const engine::ReferenceMap& map) override;

    float _speed = 24;  // seconds of the whole path
    engine::Ease moveType = engine::Ease::Linear;
    engine::Event<S_Crate*, bool> targetReached;
    engine::Ref<S_Crate> crate;
    int State = kArrived;

protected:
    void update() override;

private:
    // The crate of `wall` when it is open and shows this picture's letter.
    S_Crate* takingCrate(engine::Collider2D& wall) const;
    void goInto(S_Crate& taking);

    std::vector<engine::Ref<engine::Collider2D>> touchedWalls_;
};
