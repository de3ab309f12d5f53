#pragma once
// One pitch of the soccer game: a full team and a short one. The child taps the short side, fills it
// from the bench (or sends players back) and taps the check button. Raises events; the game's
// controller owns sounds, lives and the next pitch. The pitch is a template copied for every match.
#include <array>
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "src/events/mouse_event_type.h"
#include "src/visual/object_sequence.h"

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine
namespace VimoUtils::Events {
class ParticleSystemEvent;
}

class Soccer_TeamController : public engine::Component {
public:
    using Players = std::vector<engine::Ref<VimoUtils::Visual::ObjectSequence>>;
    static constexpr int kLeft = 0;
    static constexpr int kRight = 1;

    void CreateTeam();
    void OnTeamShapeClick(engine::SpriteRenderer* target, VimoUtils::Events::MouseEventType type);
    void OnSittingPlayerClick(VimoUtils::Visual::ObjectSequence* target, VimoUtils::Events::MouseEventType type);
    void OnTeamPlayerClick(VimoUtils::Visual::ObjectSequence* target, VimoUtils::Events::MouseEventType type);
    void OnCheckButtonClick(engine::GameObject* target, VimoUtils::Events::MouseEventType type);
    void AppendPlayer(VimoUtils::Visual::ObjectSequence& player);
    // The first inactive player, after shuffling the array in place when `randomize`; null when all play.
    static VimoUtils::Visual::ObjectSequence* FoundInactivePlayer(Players& sequenceArray, bool randomize);
    // `t` and every descendant whose own active flag is set.
    static int activeChildCount(engine::Transform& t);
    static void recursiveAction(engine::Transform& t, const std::function<void(engine::Transform&)>& action);

    void remapReferences(const engine::ReferenceMap& map) override;

    engine::Ref<engine::GameObject> checkButton;                         // editor-set
    engine::Ref<engine::GameObject> splashFX;                            // editor-set particle template
    Players leftTeamPlayers, rightTeamPlayers;                           // editor-set, same count, inactive
    Players sittingPlayers;                                              // editor-set, inactive
    std::array<engine::Ref<engine::SpriteRenderer>, 2> clickableShapes;  // editor-set: left, right

    engine::Event<> OnPlayerSelect;
    engine::Event<bool> OnSideClick;
    engine::Event<bool, int> OnMatchDone;  // status 0: check result; 1: the splash has ended

    int minActivedPlayers = 3;
    int maxActivedPlayers = 0;
    int goodTargetIndex = -1;
    Players incompleteTeamSequence;
    bool selected = false;
    bool matchDone = false;

protected:
    void start() override;

private:
    Players& sidePlayers(int side) { return side == kRight ? rightTeamPlayers : leftTeamPlayers; }
    int sideIndexOf(const engine::SpriteRenderer* overlay) const;
    int sideCount(int side);
    void chooseShortSide();
    void playSplash();
};
