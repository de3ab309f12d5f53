/*
 * Builds an uneven pair of teams and lets the player even them out. start() hooks up the input and
 * calls CreateTeam, which turns on part of each side. From then on two flags steer the taps:
 * `selected` opens the bench once the short side is found, and `matchDone` stops further play.
 * Players never travel between bench and pitch; one object is turned off and another turned on
 * with the same picture. The check button compares the active objects on both sides.
 */
#include "src/games/soccer/soccer_team_controller.h"

#include <algorithm>

#include "engine/core/console_log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "src/common/array_utils.h"
#include "src/events/mouse_event_proccessor.h"
#include "src/events/particle_system_event.h"
#include "src/events/pointer_subscription.h"
#include "src/events/sprite_mouse_event.h"
#include "src/gameutil/randomizer.h"
#include "src/visual/sequence_mouse_event.h"

using VimoUtils::Events::MouseEventType;
using VimoUtils::Events::SequenceMouseEvent;
using VimoUtils::Events::SpriteMouseEvent;
using VimoUtils::GameUtil::Randomizer;
using VimoUtils::Visual::ObjectSequence;

namespace {
constexpr engine::Color kShown{1, 1, 1, 1};
// Hiding changes only the colour. The overlay's object stays active, and its collider is switched
// separately.
constexpr engine::Color kHidden{0, 0, 0, 0};

void setColliderEnabled(engine::SpriteRenderer& overlay, bool enabled) {
    if (auto* collider = overlay.gameObject().getComponent<engine::BoxCollider2D>()) collider->setEnabled(enabled);
}
}  // namespace

void Soccer_TeamController::start() {
    for (auto& shape : clickableShapes)
        if (shape)
            listen(shape->gameObject().getOrAddComponent<SpriteMouseEvent>().MouseEvent,
                   [this](engine::SpriteRenderer* target, MouseEventType type) { OnTeamShapeClick(target, type); });
    for (auto& player : sittingPlayers)
        if (player)
            listen(player->gameObject().getOrAddComponent<SequenceMouseEvent>().MouseEvent,
                   [this](ObjectSequence* target, MouseEventType type) { OnSittingPlayerClick(target, type); });
    VimoUtils::Events::listenToPointer(
        *this, checkButton.get(),
        [this](engine::GameObject* target, MouseEventType type) { OnCheckButtonClick(target, type); });
    VimoUtils::Events::MouseEventProccessor::Instance().captureMouseMouveEvents = true;
    // The left list stands for both sides, which must therefore be equally long. CreateTeam draws
    // from this limit, so it has to be set first.
    maxActivedPlayers = static_cast<int>(leftTeamPlayers.size());
    CreateTeam();
}

void Soccer_TeamController::CreateTeam() {
    const int fullSide = Randomizer(clickableShapes, false).getRandom(false);
    const int n = Randomizer(minActivedPlayers, maxActivedPlayers, false).getRandom(false);
    // The upper bound n - 1 keeps this side below the other one, which gets up to n + 1 players.
    const int m = Randomizer(1, n - 1, false).getRandom(false);

    Players& full = sidePlayers(fullSide);
    // The loop includes n: with n = 4 and six players listed, places 0 to 4 are turned on, which
    // makes five. If m is 3, two players are missing on the other side.
    for (int i = 0; i <= n && i < static_cast<int>(full.size()); ++i)
        if (full[static_cast<std::size_t>(i)]) full[static_cast<std::size_t>(i)]->gameObject().setActive(true);

    Players& shortSide = sidePlayers(1 - fullSide);
    // The short side's places are drawn at random, so its gaps can fall anywhere, while the full
    // side fills up from the front.
    Randomizer indexes(shortSide, false);
    for (int i = 0; i < m && i < static_cast<int>(shortSide.size()); ++i)
        if (auto& player = shortSide[static_cast<std::size_t>(indexes.getRandom(false))])
            player->gameObject().setActive(true);

    goodTargetIndex = 1 - fullSide;
    // This is a separate list of the same players, so the shuffling in AppendPlayer leaves the
    // side's own list in order. Only these players get a tap listener; those of the full side get
    // none.
    incompleteTeamSequence = shortSide;
    for (auto& player : incompleteTeamSequence)
        if (player)
            listen(player->gameObject().getOrAddComponent<SequenceMouseEvent>().MouseEvent,
                   [this](ObjectSequence* target, MouseEventType type) { OnTeamPlayerClick(target, type); });
}

int Soccer_TeamController::sideIndexOf(const engine::SpriteRenderer* overlay) const {
    // The position in the array is the side number, 0 for left and 1 for right. A null or unknown
    // overlay gives -1.
    for (std::size_t i = 0; i < clickableShapes.size(); ++i)
        if (overlay && clickableShapes[i].get() == overlay) return static_cast<int>(i);
    return -1;
}

void Soccer_TeamController::OnTeamShapeClick(engine::SpriteRenderer* target, MouseEventType type) {
    if (!target) return;
    if (type == MouseEventType::CLICK && !matchDone) {
        if (sideIndexOf(target) == goodTargetIndex) {
            engine::ConsoleLog::log("Selected good team!");
            OnSideClick.raise(true);
            chooseShortSide();
        } else {
            // The wrong side's collider goes off so the same mistake is not offered again; the
            // other side stays open.
            setColliderEnabled(*target, false);
            OnSideClick.raise(false);
            engine::ConsoleLog::log("Selected bad team! Try hard!");
        }
    }
    // Once the side is chosen, hovering must not bring back the highlights that chooseShortSide
    // has hidden. The choosing tap itself also ends here.
    if (selected) return;
    if (type == MouseEventType::OVER || type == MouseEventType::ENTER) target->setColor(kShown);
    if (type == MouseEventType::EXIT) target->setColor(kHidden);
}

// Brings out the whole bench and retires both overlays, so that taps are now meant for the players
// instead of the sides.
void Soccer_TeamController::chooseShortSide() {
    for (auto& player : sittingPlayers)
        if (player) player->gameObject().setActive(true);
    for (auto& shape : clickableShapes) {
        if (!shape) continue;
        setColliderEnabled(*shape, false);
        shape->setColor(kHidden);
    }
    selected = true;
}

void Soccer_TeamController::OnSittingPlayerClick(ObjectSequence* target, MouseEventType type) {
    if (type != MouseEventType::CLICK || !target) return;
    // Raised before the move is tried, so a bench tap is reported even when the team has no free
    // place left.
    OnPlayerSelect.raise();
    AppendPlayer(*target);
}

void Soccer_TeamController::AppendPlayer(ObjectSequence& player) {
    if (matchDone) return;
    // The shuffle makes the newcomer take a random free place. With no place free, the tapped
    // player stays on the bench.
    ObjectSequence* joining = FoundInactivePlayer(incompleteTeamSequence, true);
    if (!joining) return;
    // The random start is turned off and the picture copied before activation, so the player
    // appears on the pitch looking like the one tapped.
    joining->startRandom = false;
    joining->setCurrentChildIndex(player.CurrentChildIndex());
    joining->gameObject().setActive(true);
    player.gameObject().setActive(false);
}

void Soccer_TeamController::OnTeamPlayerClick(ObjectSequence* target, MouseEventType type) {
    // Mend: before the short side is found the whole bench is away, so a tap here would bring one of them
    // onto the pitch; the team's players wait for the side to be chosen.
    if (type != MouseEventType::CLICK || !target || matchDone || !selected) return;
    // The reverse of AppendPlayer, taking the first free seat without a shuffle. chooseShortSide
    // fills every seat, so one is free only after somebody has joined; until then a tap on a team
    // player changes nothing and raises no event.
    ObjectSequence* benched = FoundInactivePlayer(sittingPlayers, false);
    if (!benched) return;
    benched->setCurrentChildIndex(target->CurrentChildIndex());
    benched->gameObject().setActive(true);
    target->gameObject().setActive(false);
    OnPlayerSelect.raise();
}

ObjectSequence* Soccer_TeamController::FoundInactivePlayer(Players& sequenceArray, bool randomize) {
    if (randomize) VimoUtils::Common::ArrayUtils::randomize(sequenceArray);
    // Looks at the player's own flag, so an inactive parent does not make its players count as
    // free.
    for (auto& player : sequenceArray)
        if (player && !player->gameObject().activeSelf()) return player.get();
    return nullptr;
}

void Soccer_TeamController::recursiveAction(engine::Transform& t,
                                            const std::function<void(engine::Transform&)>& action) {
    // The object itself comes before its children, and the walk goes down through every level.
    action(t);
    for (std::size_t i = 0; i < t.children().size(); ++i) recursiveAction(*t.children()[i], action);
}

int Soccer_TeamController::activeChildCount(engine::Transform& t) {
    int count = 0;
    // The walk does not stop at an inactive object: children below it still count when their own
    // flags are set. Turning a player off therefore lowers the count by that one object.
    recursiveAction(t, [&count](engine::Transform& each) {
        if (each.gameObject().activeSelf()) ++count;
    });
    return count;
}

int Soccer_TeamController::sideCount(int side) {
    // The first assigned player leads to the parent, and everything below that parent is counted,
    // the parent included. Five active players without children give 6. The extra one cancels out
    // as both sides are measured alike, which needs both to be built the same way. A side without
    // players gives 0.
    for (auto& player : sidePlayers(side))
        if (player)
            if (engine::Transform* parent = player->transform().parent()) return activeChildCount(*parent);
    return 0;
}

void Soccer_TeamController::OnCheckButtonClick(engine::GameObject*, MouseEventType type) {
    if (type != MouseEventType::CLICK || matchDone) return;
    if (sideCount(kLeft) != sideCount(kRight)) {
        // matchDone stays false, so the teams can still be changed and checked again.
        OnMatchDone.raise(false, 0);
        return;
    }
    // Set before the events, so further taps are already refused while listeners react. Success is
    // reported twice, with status 0 here and status 1 from playSplash.
    matchDone = true;
    engine::ConsoleLog::log("MATCH DONE!");
    OnMatchDone.raise(true, 0);
    playSplash();
}

void Soccer_TeamController::playSplash() {
    auto* splashEnded = splashFX ? &world().instantiate(*splashFX) : nullptr;
    auto* done = splashEnded ? splashEnded->getComponent<VimoUtils::Events::ParticleSystemEvent>() : nullptr;
    // Without a splash that can report its end, status 1 follows at once, so whoever waits for it
    // still moves on.
    if (!done) {
        OnMatchDone.raise(true, 1);
        return;
    }
    const engine::Vec3 at = transform().position();
    splashEnded->transform().setPosition({at.x, at.y, at.z - 1});
    // Hooked up before the splash is activated, so its end is not missed.
    listen(done->ParticleSystemDone, [this](VimoUtils::Events::ParticleSystemEvent&) { OnMatchDone.raise(true, 1); });
    splashEnded->setActive(true);
}

void Soccer_TeamController::remapReferences(const engine::ReferenceMap& map) {
    map.remap(checkButton);
    map.remap(splashFX);
    // Each match plays on a copy of the pitch, so the copy's lists have to lead to its own players
    // and not to the template's.
    for (Players* players : {&leftTeamPlayers, &rightTeamPlayers, &sittingPlayers, &incompleteTeamSequence})
        for (auto& player : *players) map.remap(player);
    for (auto& shape : clickableShapes) map.remap(shape);
}
