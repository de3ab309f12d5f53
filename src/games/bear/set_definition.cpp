/*
 * Runs the questions of one set. Execute names the places, then Ask draws one whose name
 * AskedQuestions does not hold and raises OnAsk. A tap enters through ShapeClicked, and
 * ExecuteRoutine compares its name with askedString; a right one leads to the next Ask or to
 * LoadAsync, which fades out and raises OnSetComplete. Taps count only while canClick, set from
 * outside, is true and a question is open.
 */
#include "src/games/bear/set_definition.h"

#include <algorithm>

#include "engine/core/console_log.h"
#include "engine/core/game_object.h"
#include "src/common/exceptions.h"
#include "src/events/mouse_event_proccessor.h"
#include "src/games/bear/asked_questions.h"
#include "src/games/bear/bear.h"
#include "src/games/bear/clickable_shape.h"

namespace {

bool bearIsAway() {
    const Bear* bear = Bear::Instance();
    return bear && bear->bearState != BearState::READY;
}

AskedQuestions& askedQuestions() {
    AskedQuestions* asked = AskedQuestions::Instance();
    if (!asked) throw VimoUtils::InvalidOperationException("AskedQuestions is missing from the scene!");
    return *asked;
}

void setPointerCapture(bool capture) { VimoUtils::Events::MouseEventProccessor::Instance().setCaptureEvents(capture); }

}  // namespace

void SetDefinition::Execute() {
    clickableShapes.clear();
    for (ClickableShape* shape : gameObject().getComponentsInChildren<ClickableShape>())
        clickableShapes.emplace_back(shape);
    if (placeNameArray.empty()) throw VimoUtils::ArgumentException("Pleace define placeNameArray");
    if (placeNameArray.size() < clickableShapes.size()) {
        // A place without a name could never be asked; it is left out of the set.
        engine::ConsoleLog::warning("More places than place names in " + gameObject().name());
        // With 5 places and 3 names the first 3 places stay; the other two get no listener and no
        // fade.
        clickableShapes.resize(placeNameArray.size());
    }
    // Places and names are paired by index, so the order in which the children are found decides
    // the name and the clip of each place.
    for (std::size_t i = 0; i < clickableShapes.size(); ++i) {
        ClickableShape* shape = clickableShapes[i].get();
        shape->AssignInfo(placeNameArray[i]);
        listen(shape->OnShapeClickAction, [this](ClickableShape* clicked) { ShapeClicked(clicked); });
        listen(shape->OnCorrectShapeClicked, [this] { CorrectShapeClickEvent(); });
        shape->DoFxIntegration(0);
    }
    goodPlaceRandomizer = std::make_shared<VimoUtils::GameUtil::Randomizer>(clickableShapes, false);
    asked = 0;
    // Stays -1 if the first Ask finds no unused name, and then no tap is accepted.
    askedPlace_ = -1;
    finishing_ = false;
    Ask();
}

void SetDefinition::Ask() {
    auto& rule = *goodPlaceRandomizer->randomRule;
    int place = -1;
    while (rule.hasNumbersLeft()) {
        const int drawn = goodPlaceRandomizer->getRandom(false);
        if (!askedQuestions().AlsoAsked(placeNameArray[static_cast<std::size_t>(drawn)])) {
            place = drawn;
            break;
        }
    }
    if (place < 0) {
        // The set ends here even if fewer than asksPerSet questions were asked.
        startRoutine(LoadAsync());
    } else {
        askedString = placeNameArray[static_cast<std::size_t>(place)];
        // Set before OnAsk is raised, because its listener reads askedPlace to find the clip to
        // wait for.
        askedPlace_ = place;
        engine::ConsoleLog::log("Question: " + askedString);
        askedQuestions().AddString(askedString);
        OnAsk.raise(place);
        ++asked;
    }
    setPointerCapture(true);
}

void SetDefinition::ShapeClicked(ClickableShape* shape) {
    // A tap while the question is spoken or the set fades out is dropped, not kept for later.
    if (!canClick || !waitingForAnswer()) return;
    startRoutine(ExecuteRoutine(shape));
}

engine::Routine SetDefinition::ExecuteRoutine(ClickableShape* shape) {
    const bool correct = shape->ShapePlaceString == askedString;
    shape->HandleResult(correct);
    OnShapeClick.raise(correct);
    if (!correct) {
        // The wrong place is dissolving and takes no more taps, so it must not be asked later. The
        // question itself stays open for another try.
        if (const int place = indexOf(shape); place >= 0) goodPlaceRandomizer->randomRule->addBlock(place);
        co_return;
    }
    // No taps anywhere while the bear walks.
    setPointerCapture(false);
    // HandleResult starts the walk in a routine of its own; this wait gives the bear time to leave
    // READY before the loop below checks it.
    co_await engine::EndOfFrame{};
    while (bearIsAway()) co_await engine::NextFrame{};
    if (canLoadNewQ()) {
        Ask();
        co_return;
    }
    co_await LoadAsync();
}

engine::Routine SetDefinition::LoadAsync() {
    // Set before the fades so that neither taps nor a repeat of the question get through during
    // them.
    finishing_ = true;
    for (auto& shape : clickableShapes)
        if (shape && shape->gameObject().activeInHierarchy()) shape->DoFxIntegration(1);
    auto inTransition = [this] {
        return std::any_of(clickableShapes.begin(), clickableShapes.end(),
                           [](const engine::Ref<ClickableShape>& shape) { return shape && shape->InTransition; });
    };
    while (inTransition()) co_await engine::NextFrame{};
    // Even with nothing to fade, the report waits for the end of the frame, so the caller of
    // Execute can still attach its listeners.
    co_await engine::EndOfFrame{};
    OnSetComplete.raise();
}

bool SetDefinition::canLoadNewQ() const {
    // The count includes the question just answered: with asksPerSet 2, 1 < 2 allows another and 2
    // < 2 ends the set.
    return asked < asksPerSet && goodPlaceRandomizer && goodPlaceRandomizer->randomRule->hasNumbersLeft();
}

void SetDefinition::CorrectShapeClickEvent() { startRoutine(RaiseWhenBearIsBack()); }

engine::Routine SetDefinition::RaiseWhenBearIsBack() {
    while (bearIsAway()) co_await engine::NextFrame{};
    CorrectShapeEvent.raise();
}

int SetDefinition::indexOf(const ClickableShape* shape) const {
    for (std::size_t i = 0; i < clickableShapes.size(); ++i)
        if (clickableShapes[i].get() == shape) return static_cast<int>(i);
    return -1;
}

void SetDefinition::remapReferences(const engine::ReferenceMap& map) {
    for (auto& shape : clickableShapes) map.remap(shape);
}
