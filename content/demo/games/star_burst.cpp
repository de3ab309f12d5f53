/*
 * Spreads picture stars evenly around a point and tweens each one outwards while it turns, shrinks
 * and fades; the end of the last star's fade ends the whole burst. The stars are made once in
 * `start`, so the fields have to be set before it runs. `playStarBurst` adds a burst with the
 * default fields, while `starBurstTemplate` pairs the same look with a particle run.
 */
#include "content/demo/games/star_burst.h"

#include <cmath>
#include <string>

#include "content/demo/pictures/picture_library.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/particle_effect.h"
#include "engine/render/color_tweens.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "src/visual/particle_system_cleaner.h"

namespace demo::games {

namespace {
constexpr int kBurstOrder = 80;  // above the game's pictures, below its labels
}

void StarBurst::start() {
    engine::GameObject& self = gameObject();
    // Without stars there is no last fade to end the burst, so it reports its end and goes right
    // here.
    if (stars <= 0) {
        finished.raise();
        world().destroy(self);
        return;
    }
    for (int i = 0; i < stars; ++i) {
        // Eight stars are 45 degrees apart; star 2 gets pi / 2 and flies straight up to (0,
        // radius).
        const float angle = engine::kPi * 2 * static_cast<float>(i) / static_cast<float>(stars);
        engine::SpriteRenderer& star = pictures::pictureObject(world(), "star", "Star" + std::to_string(i), {},
                                                               starSize, &self.transform(), kBurstOrder);
        engine::GameObject& object = star.gameObject();
        const engine::Vec3 end{std::cos(angle) * radius, std::sin(angle) * radius, 0};
        engine::tweens::moveLocal(object, end, duration).setEase(engine::Ease::OutExpo);
        engine::tweens::rotateZ(object, 180, duration);
        engine::tweens::scale(object, object.transform().localScale() * 0.4f, duration).setEase(engine::Ease::InExpo);
        // The delay and the fade add up to `duration`: at 0.7 seconds the fade runs from 0.28 to
        // 0.7 and ends with the flight. All stars share these times, so the last one can speak for
        // all.
        auto fade = engine::tweens::alpha(star, 0.f, duration * 0.6f).setDelay(duration * 0.4f);
        if (i == stars - 1)
            fade.setOnComplete([this] {
                finished.raise();
                world().destroy(gameObject());
            });
    }
}

StarBurst& playStarBurst(engine::World& world, engine::Vec3 position) {
    engine::GameObject& object = world.createObject("StarBurst");
    object.transform().setPosition(position);
    return object.addComponent<StarBurst>();
}

engine::GameObject& starBurstTemplate(engine::World& world, const std::string& name, int stars, float radius,
                                      float seconds) {
    engine::GameObject& fx = world.createObject(name);
    fx.setActive(false);
    engine::ParticleEffect::Settings settings;
    settings.duration = seconds * 0.3f;
    settings.burstCount = stars;
    settings.startLifetime = seconds;
    fx.addComponent<engine::ParticleEffect>(settings);
    fx.addComponent<VimoUtils::Visual::ParticleSystemCleaner>();
    // The stars sit on a child, so the burst's own `destroy` removes only that child and not the
    // object with the particle effect and its cleaner.
    auto& look = world.createObject(name + "Stars", &fx.transform()).addComponent<StarBurst>();
    look.stars = stars;
    look.radius = radius;
    look.duration = seconds;
    look.starSize = 1;
    return fx;
}

}  // namespace demo::games
