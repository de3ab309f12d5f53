/*
 * Turns a game's best score into whole stars and draws a row of three star sprites. The functions
 * do not call each other: a caller passes the count from bestStarsOf(), or another one, to
 * starRow().
 */
#include "content/demo/star_row.h"

#include <algorithm>
#include <cmath>

#include "content/demo/demo_sprites.h"
#include "engine/render/shape_painter.h"
#include "src/interface/game/scorekeeping/score_keeper.h"
#include "src/interface/progress/progress_recorder.h"

namespace demo {

namespace {
constexpr engine::Color kEarned{1.00f, 0.80f, 0.10f, 1};
constexpr engine::Color kToEarn{0.45f, 0.48f, 0.58f, 1};  // as on the stars panel
}  // namespace

int bestStarsOf(const std::string& gameScene) {
    // Without a recorder the score keeper is not asked at all.
    if (!VimoUtils::Interface::Progress::ProgressRecorder::current()) return 0;
    const float best = VimoUtils::Interface::Scorekeeping::ScoreKeeper::getInstance().getScore(gameScene);
    // Rounds to the nearest whole star, so 1.4 gives 1 and 2.5 gives 3; the clamp holds any other
    // score within the three places.
    return std::clamp(static_cast<int>(std::lround(best)), 0, 3);
}

void starRow(engine::World& world, engine::Transform& parent, const std::string& name, int stars, engine::Vec2 centre,
             float size, int order) {
    // 100 pixels per world unit, rounded, and at least 8 so that a very small star keeps its
    // shape.
    const int pixels = std::max(8, static_cast<int>(size * 100 + 0.5f));
    for (int i = 0; i < 3; ++i) {
        // The middle star (i = 1) sits on the centre; its neighbours are 1.05 sizes away, a gap of
        // a twentieth of a star.
        const float x = centre.x + (static_cast<float>(i) - 1) * size * 1.05f;
        const bool earned = i < stars;
        spriteObject(world, name + (earned ? "Earned" : "ToEarn") + std::to_string(i),
                     engine::shapes::star(pixels, earned ? kEarned : kToEarn), {x, centre.y, 0}, &parent, order);
    }
}

}  // namespace demo
