/*
 * Flies the fairy along a path, turns her upright and then reports the arrival; the flying flag is
 * set at take-off and cleared just before the report.
 */
#include "src/games/fairy_way/i_fairy.h"

#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"

void I_Fairy::FlyAlong(std::vector<engine::Vec3> points) {
    flying_ = true;
    engine::GameObject& fairy = gameObject();
    // An earlier flight is stopped first, so two paths do not move her at once.
    engine::tweens::kill(fairy);
    engine::tweens::path(fairy, std::move(points), moveSpeed, true).setOnComplete([self = engine::Ref<I_Fairy>(this)] {
        if (!self) return;
        engine::tweens::rotateZ(self->gameObject(), 0, kUprightSeconds)
            .setEase(engine::Ease::OutExpo)
            .setOnComplete([self] {
                if (self) self->arrive();
            });
    });
}

// Completing the fairy's tweens from inside the arrival must not make her arrive twice.
void I_Fairy::arrive() {
    if (!flying_) return;
    flying_ = false;
    OnFairyReachedPoint.raise();
}
