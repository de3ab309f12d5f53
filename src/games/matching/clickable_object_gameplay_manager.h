#pragma once
// The picture matching game's rounds: the big picture grows, four cards fly in (one shows the same
// picture), a tap on a card is judged, and after the stars of a right answer everything flies out and
// the next picture comes, until `toAsk` pictures were found.
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "src/gameutil/randomizer.h"

namespace VimoUtils::Events {
class ParticleSystemEvent;
}
namespace VimoUtils::Visual {
class ObjectSequence;
}
class ClickableObjectSequence;

class ClickableObjectGameplayManager : public engine::Component {
public:
    static constexpr float MAIN_IMAGE_SECONDS = 0.35f;

    void PutQuestion();
    void doImageCheck(int index, ClickableObjectSequence* targetImage);
    void ImageAssimilation_ParticleSystemDone(VimoUtils::Events::ParticleSystemEvent& target);
    engine::Routine HandleGameState();
    // Every card is back at its start.
    bool Ready() const;
    // No card takes taps any more.
    void StopCards();

    void remapReferences(const engine::ReferenceMap& map) override;

    engine::Ref<engine::GameObject> starsFXEffect;  // inactive template with a particle end report
    std::vector<engine::Ref<ClickableObjectSequence>> clickableObjects;
    engine::Ref<VimoUtils::Visual::ObjectSequence> mainSpriteObject;
    int toAsk = 4;
    int asked = 0;
    engine::Event<bool> ShapeClickEvent;
    engine::Event<> OnGameDone;
    std::optional<VimoUtils::GameUtil::Randomizer> mainImageRandomizer;
    std::vector<engine::Vec3> screenPositions{
        {-4.8f, 2.71f, 0}, {4.8f, 2.71f, 0}, {-4.8f, -2.71f, 0}, {4.8f, -2.71f, 0}};

protected:
    void start() override;

private:
    void playStars(engine::Vec3 at);
    // Cards home, big picture away, then the next picture or the end.
    void clearRound();
};
