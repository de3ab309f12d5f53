#pragma once
// The hearts every mini-game counts its lives on: one heart per life, hidden from the end as lives go.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class Transform;
class World;
}  // namespace engine

namespace VimoUtils::GameUtil {

class LifeHUDElement;

class LifeHUD : public engine::Component {
public:
    // How long a lost heart is seen going (it swells and fades where it was).
    static constexpr float kHeartGoingSeconds = 0.6f;

    // One life lost: returns the lives left, never below 0 (an extra call logs an error).
    int decreaseLifes();
    // Whether a lost heart of this display is still being seen going.
    bool heartGoing() const;
    // Whether any display of the world still shows a heart going.
    static bool anyHeartGoing(engine::World& world);
    int currentLifes() const { return _currentLifes; }
    // Every life lost so far, also those asked for at zero: the game's mistakes.
    int livesLost() const { return _livesLost; }
    // Shows `sprite` on every heart.
    void setHeartSprite(const engine::SpritePtr& sprite);

    void remapReferences(const engine::ReferenceMap& map) override;

    // Editor-set, in order.
    std::vector<engine::Ref<engine::SpriteRenderer>> hearts;
    std::vector<engine::Ref<LifeHUDElement>> lifeHUDElements;

protected:
    void awake() override;

private:
    void showGoing(const engine::SpriteRenderer& heart);

    int _currentLifes = 5;
    int _livesLost = 0;
    std::vector<engine::Ref<engine::GameObject>> going;
};

// A display object "LifeHUD" with `heartCount` hearts in a row ("Heart0" ...), showing `heart`
// (the painted heart when null).
LifeHUD& createLifeHUD(engine::World& world, int heartCount, engine::SpritePtr heart = nullptr,
                       engine::Transform* parent = nullptr);

}  // namespace VimoUtils::GameUtil
