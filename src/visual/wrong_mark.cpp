/*
 * Shakes an object for kSeconds and lays a red cross over its picture meanwhile. Each show() ends
 * in play(), which drops the running tween, places the cross and starts a new tween; the tween's
 * end calls settle(), which puts the rotation back and hides the cross for reuse. playing_ tells
 * play() whether the current rotation is the true resting one.
 */
#include "src/visual/wrong_mark.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/shape_painter.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"

namespace VimoUtils::Visual {

namespace {

constexpr float kShakeDegrees = 12;
constexpr float kShakes = 3;
constexpr float kCrossShare = 0.7f;  // of the target's smaller side
constexpr float kSmallestCross = 0.8f;
constexpr int kAbove = 100;  // sorting orders over the target's own

// Built on the first call and shared by all marks after that. The distance is negative on the
// cross and positive off it: the centre gives -11.52, half the bar's thickness, and a point 60
// away on both axes lies past the 53.76 arm and gives 6.24.
const engine::SpritePtr& crossPicture() {
    static const engine::SpritePtr picture = [] {
        constexpr int size = 128;
        constexpr float centre = size / 2.f, arm = size * 0.42f, half = size * 0.09f;
        auto distance = [=](float x, float y) {
            const float dx = x - centre, dy = y - centre;
            const float bar = std::min(std::abs(dx - dy), std::abs(dx + dy)) / std::numbers::sqrt2_v<float> - half;
            return std::max(bar, std::max(std::abs(dx), std::abs(dy)) - arm);
        };
        return engine::Sprite::whole(engine::shapes::shape(size, {0.9f, 0.1f, 0.1f, 1}, distance, "wrong cross"));
    }();
    return picture;
}

// What the target shows of itself: its own picture, or the first one among its children.
engine::SpriteRenderer* lookOf(engine::GameObject& target, const engine::SpriteRenderer* except) {
    // An own renderer wins even without a sprite, so the caller checks the sprite again.
    if (auto* own = target.getComponent<engine::SpriteRenderer>()) return own;
    for (auto* renderer : target.getComponentsInChildren<engine::SpriteRenderer>())
        if (renderer != except && renderer->sprite()) return renderer;
    return nullptr;
}

}  // namespace

WrongMark& WrongMark::show(engine::GameObject& target) {
    auto& mark = target.getOrAddComponent<WrongMark>();
    mark.play();
    return mark;
}

bool WrongMark::showing() const { return playing_; }

void WrongMark::play() {
    // A restart in mid-shake keeps the stored angle; reading it then would make the tilt
    // permanent.
    if (!playing_) restRotation_ = transform().localRotationZ();
    engine::tweens::kill(*this);
    playing_ = true;
    placeCross();
    engine::Transform* shaken = &transform();
    const float rest = restRotation_;
    engine::tweens::custom(*this, kSeconds, {},
                           [shaken, rest](float t) {
                               // The wave is 0 at both ends and (1 - t) fades it: t = 1/12 gives a
                               // wave of 1 and a tilt of 12 × 11/12 = 11 degrees.
                               const float wave = std::sin(t * kShakes * 2 * std::numbers::pi_v<float>);
                               shaken->setLocalRotationZ(rest + kShakeDegrees * wave * (1 - t));
                           })
        .setEase(engine::Ease::Linear)
        .setOnComplete([this] { settle(); });
}

void WrongMark::placeCross() {
    if (!cross_) {
        engine::GameObject& object = world().createObject("WrongMark", &transform());
        cross_.reset(&object.addComponent<engine::SpriteRenderer>());
        cross_->setSprite(crossPicture());
    }
    engine::SpriteRenderer& cross = *cross_;
    cross.gameObject().setActive(false);  // measured without itself
    engine::SpriteRenderer* look = lookOf(gameObject(), &cross);
    float side = kSmallestCross;
    engine::Vec3 centre = transform().position();
    if (look && look->sprite()) {
        const engine::Rect box = look->worldBounds();
        // A 4 by 3 box gives 0.7 × 3 = 2.1; a 1 by 1 box would give 0.7 and is raised to 0.8.
        side = std::max(kSmallestCross, kCrossShare * std::min(box.width, box.height));
        centre = {box.x + box.width / 2, box.y + box.height / 2, centre.z};
        cross.setSortingLayerName(look->sortingLayerName());
        cross.setSortingOrder(look->sortingOrder() + kAbove);
    }
    engine::Transform& at = cross.transform();
    at.setLocalRotationZ(0);
    at.setPosition(centre);
    const engine::Vec3 parentScale = transform().lossyScale();
    const float picture = crossPicture()->worldSize().x;
    // The cross is a child and inherits this scale, so it is divided out; a zero axis counts as 1
    // to avoid dividing by zero.
    const float sx = parentScale.x != 0 ? parentScale.x : 1, sy = parentScale.y != 0 ? parentScale.y : 1;
    at.setLocalScale({side / picture / std::abs(sx), side / picture / std::abs(sy), 1});
    cross.gameObject().setActive(true);
}

void WrongMark::settle() {
    playing_ = false;
    transform().setLocalRotationZ(restRotation_);
    if (cross_) cross_->gameObject().setActive(false);
}

// The tween's callbacks hold this component and its transform, so it must not outlive them.
void WrongMark::onDestroy() { engine::tweens::kill(*this); }

}  // namespace VimoUtils::Visual
