/*
 * Builds the playable map of one level: camera and frame first, then the points, the signposts and
 * trails between them, and last the fairy and the start object that is given them. Points are made
 * in one pass and linked in a second, because a way leads to points further on in the table. One
 * letter order runs through it all: a signpost holds its letters in the order of signpostLetters,
 * and each point holds the index of the lesson's letter in that list.
 */
#include "content/demo/games/fairy_way/fairy_way_scene.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "content/demo/demo_sprites.h"
#include "content/demo/games/characters.h"
#include "content/demo/games/fairy_way/keep_upright.h"
#include "content/demo/games/game_frame.h"
#include "content/demo/games/game_instruction.h"
#include "content/demo/games/letter_pair.h"
#include "content/demo/pack/level_file.h"
#include "content/demo/pictures/picture_library.h"
#include "content/demo/scene_parts.h"
#include "content/demo/voices/voice_clips.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider2d.h"
#include "engine/platform/platform_services.h"
#include "engine/render/shape_painter.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "src/games/fairy_way/i_arrow_sequence.h"
#include "src/games/fairy_way/i_connection_point.h"
#include "src/games/fairy_way/i_fairy.h"
#include "src/games/fairy_way/i_fairy_start.h"
#include "src/gameutil/life_hud.h"

namespace demo::games::fairy_way {

namespace {

constexpr engine::Color kNight{0.30f, 0.22f, 0.45f, 1};
constexpr engine::Color kStone{1, 0.97f, 0.85f, 0.85f};
constexpr engine::Color kTrail{1, 0.95f, 0.7f, 0.55f};
constexpr engine::Color kSignpost{0.93f, 0.62f, 0.2f, 1};
constexpr engine::Color kLetterInk{1, 1, 1, 1};
constexpr engine::Color kLessonTile{0.85f, 0.3f, 0.55f, 1};

// One row of the map. A row's index is also the index of its picture in the level and of its entry
// in the scene's list of points, so reordering rows means changing `leadsTo` and the level files
// too.
struct MapPoint {
    engine::Vec3 place;
    std::array<int, 2> leadsTo;  // map points; -1 for the goal
    float spread = 0;            // both signposts lead to the same point: one flies above the way, one below
};

// Two first points on the left, two columns of two, the castle on the right.
constexpr std::array<MapPoint, kMapPoints> kMap{{
    {{-5.0f, 1.6f, 0}, {2, 3}},
    {{-5.0f, -2.6f, 0}, {2, 3}},
    {{-1.6f, 1.6f, 0}, {4, 5}},
    {{-1.6f, -2.6f, 0}, {4, 5}},
    {{1.9f, 1.6f, 0}, {6, 6}, 0.95f},
    {{1.9f, -2.6f, 0}, {6, 6}, 0.95f},
    {{5.2f, -0.6f, 0}, {-1, -1}},
}};
// Has to be the row whose `leadsTo` is -1: it gets the larger picture and is marked as the last
// point.
constexpr int kGoal = 6;
constexpr float kPointPicture = 1.3f, kGoalPicture = 1.9f;
constexpr float kFairyHeight = 1.7f;
constexpr engine::Vec3 kFairyEntry{-6.3f, -0.5f, 0};
constexpr engine::Vec3 kLessonPlace{5.2f, 2.2f, 0};
constexpr engine::Vec2 kSignpostHit{1.6f, 1.1f};

// Higher orders are drawn over lower ones. Point pictures and signpost letters take the order of
// what they lie on plus one, so the value after kPointOrder and after kArrowOrder is in use as
// well.
constexpr int kTrailOrder = 2, kPointOrder = 5, kArrowOrder = 20, kFairyOrder = 30;

// Signed distance to a convex polygon (negative inside), good enough for smooth edges.
float convexDistance(const std::vector<engine::Vec2>& corners, engine::Vec2 p) {
    // The mean of the corners lies inside a convex polygon, which makes it a fixed mark for
    // telling the inner side of an edge from the outer.
    engine::Vec2 centre{};
    for (const auto& c : corners) centre = centre + c;
    centre = centre * (1.f / static_cast<float>(corners.size()));
    float distance = -1e9f;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const engine::Vec2 a = corners[i], b = corners[(i + 1) % corners.size()];
        engine::Vec2 n{b.y - a.y, a.x - b.x};
        n = n * (1.f / n.length());
        // The corners may be listed in either direction: a normal that points towards the centre
        // is turned round, so that distances are positive outside.
        if ((centre.x - a.x) * n.x + (centre.y - a.y) * n.y > 0) n = n * -1.f;
        // Inside, the nearest edge has the largest value and wins. The middle of the shaft, (60,
        // 85), is 52 from its ends and 32 from its long sides, which gives -32.
        distance = std::max(distance, (p.x - a.x) * n.x + (p.y - a.y) * n.y);
    }
    return distance;
}

// A signpost arrow pointing to +x.
engine::TexturePtr arrowPicture() {
    constexpr float size = 170, mid = size / 2;
    const std::vector<engine::Vec2> shaft{{8, mid - 32}, {112, mid - 32}, {112, mid + 32}, {8, mid + 32}};
    const std::vector<engine::Vec2> head{{100, mid - 66}, {164, mid}, {100, mid + 66}};
    return engine::shapes::shape(
        static_cast<int>(size), kSignpost,
        [=](float x, float y) {
            // The smaller of two distances joins the shapes. The shaft ends at x 112 and the head
            // begins at 100, so they overlap and no seam shows between them.
            return std::min(convexDistance(shaft, {x, y}), convexDistance(head, {x, y}));
        },
        "signpost");
}

// The signposts' letters: the others, then the lesson's letter (the child of index `lessonLetterIndex`).
std::vector<std::string> signpostLetters(const FairyWayLevel& level) {
    // With the other letters "a" and "e" and the lesson's "m" the list is a, e, m, and
    // lessonLetterIndex gives 2. Adding the lesson's letter anywhere but at the end would break
    // that match.
    std::vector<std::string> letters = level.otherLetters;
    letters.push_back(level.letter);
    return letters;
}

// Makes one signpost as a child of its point, starting at the point's own place. All its letters
// are built at once, at the same spot, and the signpost stays inactive when it is returned.
I_ArrowSequence& signpost(engine::World& world, const std::string& name, engine::Transform& point,
                          const std::vector<std::string>& letterNames) {
    engine::SpriteRenderer& board = spriteObject(world, name, arrowPicture(), {}, &point, kArrowOrder);
    engine::GameObject& object = board.gameObject();
    object.addComponent<engine::BoxCollider2D>().setSize(kSignpostHit);
    auto& arrow = object.addComponent<I_ArrowSequence>();
    // The letters hang on an object of their own, so that KeepUpright can level them together
    // while the board above them turns.
    engine::GameObject& letters = world.createObject(name + "Letters", &object.transform());
    letters.transform().setLocalPosition({-0.1f, 0, -0.01f});
    letters.addComponent<KeepUpright>();
    for (const std::string& letter : letterNames) {
        engine::TextMesh& text =
            label(world, name + "Letter" + letter, letterPair(letter), {}, 7, kLetterInk, &letters.transform());
        text.setSortingOrder(kArrowOrder + 1);
        // The position in `children` is what a point's `_requiredLetterIndex` refers to, so the
        // letters go in unsorted and without gaps.
        arrow.children.emplace_back(text.gameObject());
    }
    object.setActive(false);
    return arrow;
}

void trail(engine::World& world, engine::Vec3 from, engine::Vec3 to, engine::Transform& map) {
    const engine::TexturePtr dot = engine::shapes::circle(24, kTrail);
    // Spaces the dots about 0.45 units apart and leaves out both ends, where the points are. A way
    // of 3.4 units makes 7 steps and so 6 dots; one shorter than 0.9 units gets none.
    const int dots = static_cast<int>((to - from).length() / 0.45f);
    for (int i = 1; i < dots; ++i) {
        const engine::Vec3 at = engine::lerp(from, to, static_cast<float>(i) / static_cast<float>(dots));
        spriteObject(world, "TrailDot", dot, {at.x, at.y, 0.4f}, &map, kTrailOrder);
    }
}

I_Fairy& fairy(engine::World& world, const FairyWayLevel& level) {
    engine::GameObject& object = world.createObject("Fairy");
    object.transform().setPosition(kFairyEntry);
    // The picture is a child raised by 0.4 of its height, 0.68 units, so the position that moves
    // along the map is lower than the picture's own.
    pictures::pictureObject(world, characterPictureName(level.character), "FairyLook", {0, kFairyHeight * 0.4f, -0.2f},
                            kFairyHeight, &object.transform(), kFairyOrder);
    auto& fairy = object.addComponent<I_Fairy>();
    // `moveSpeed` is given the seconds of one flight, not units per second.
    fairy.moveSpeed = level.flightSeconds;
    return fairy;
}

// The lesson's letter on a board in the corner, so the child knows what to look for.
void lessonBoard(engine::World& world, const FairyWayLevel& level) {
    spriteObject(world, "LessonLetter", engine::shapes::letterTile(letterPair(level.letter), 140, kLessonTile),
                 kLessonPlace, nullptr, kPointOrder);
    pictures::pictureObject(world, level.boardPicture, "LessonSparkles",
                            kLessonPlace + engine::Vec3{0.65f, 0.6f, -0.01f}, 0.6f, nullptr, kPointOrder + 1);
}

}  // namespace

FairyWayLevel readFairyWayLevelFile(const std::filesystem::path& file) {
    return pack::readLevelFile(file, readFairyWayLevel);
}

void buildFairyWayScene(engine::World& world, const std::string& levelFile) {
    // The file is read before the build starts, so a level that cannot be read throws while the
    // world is still untouched by this scene.
    buildFairyWayLevel(
        world, readFairyWayLevelFile(engine::platform::PlatformServices::of(world).folders().assets / levelFile));
}

void buildFairyWayLevel(engine::World& world, const FairyWayLevel& level) {
    // The camera comes before the frame: a backdrop is painted for the main camera found at that
    // moment, and at full size when there is none.
    createSceneCamera(world, kNight);
    const GameFrame frame = buildGameFrame(world, level.background, {.hearts = level.hearts});
    const std::vector<std::string> letters = signpostLetters(level);
    const int lessonLetter = lessonLetterIndex(level);

    auto& lifeHud = *frame.heartsDisplay;

    engine::GameObject& map = world.createObject("Map");
    std::vector<I_ConnectionPoint*> points;
    const engine::TexturePtr stone = engine::shapes::circle(170, kStone);
    for (std::size_t i = 0; i < kMap.size(); ++i) {
        const MapPoint& spot = kMap[i];
        const std::string name = "Point" + std::to_string(i + 1);
        engine::GameObject& object =
            spriteObject(world, name, stone, spot.place, &map.transform(), kPointOrder).gameObject();
        const float height = static_cast<int>(i) == kGoal ? kGoalPicture : kPointPicture;
        // Indexed by point, so a level passed in directly needs kMapPoints pictures, just as one
        // read from a file does.
        pictures::pictureObject(world, level.pointPictures[i], name + "Picture", {0, 0, -0.01f}, height,
                                &object.transform(), kPointOrder + 1);
        auto& point = object.addComponent<I_ConnectionPoint>();
        point._requiredLetterIndex = lessonLetter;
        point.isLastPoint = static_cast<int>(i) == kGoal;
        points.push_back(&point);
    }
    // The second pass: every point exists by now, so a way can refer to the point it leads to.
    for (std::size_t i = 0; i < kMap.size(); ++i) {
        const MapPoint& spot = kMap[i];
        if (spot.leadsTo[0] < 0) continue;
        I_ConnectionPoint& point = *points[i];
        for (std::size_t k = 0; k < 2; ++k) {
            const MapPoint& next = kMap[static_cast<std::size_t>(spot.leadsTo[k])];
            point._referencePoints[k].reset(points[static_cast<std::size_t>(spot.leadsTo[k])]);
            engine::Vec3 at = engine::lerp(spot.place, next.place, 0.5f);
            // Both ways from (1.9, 1.6) lead to the goal at (5.2, -0.6) and share the middle
            // (3.55, 0.5); the spread moves the signposts to y 1.45 and -0.45 so that they don't
            // cover each other. Elsewhere the spread is 0 and the two middles differ already.
            at.y += k == 0 ? spot.spread : -spot.spread;
            point._referencePositions[k] = at;
            point._referenceArrows[k].reset(&signpost(
                world, "Point" + std::to_string(i + 1) + "Arrow" + std::to_string(k + 1), point.transform(), letters));
            // Two signposts to the same point share one trail; a second would lay its translucent
            // dots over the first and make them look denser.
            if (k == 0 || spot.leadsTo[0] != spot.leadsTo[1]) trail(world, spot.place, next.place, map.transform());
        }
    }
    lessonBoard(world, level);

    auto& game = world.createObject("FairyWay").addComponent<I_FairyStart>();
    game.lifeHud = &lifeHud;
    game._fairy = &fairy(world, level);
    // The two points on the left, which no other point leads to.
    game._firstConnectionPoints = {points[0], points[1]};
    game.goodFXClip = voices::gameSoundOrSilence(world, voices::GameSound::Good);
    game.badFXClip = voices::gameSoundOrSilence(world, voices::GameSound::Bad);
    addGameInstruction(world, level.instructionClip, frame.relistenButton);
}

}  // namespace demo::games::fairy_way
