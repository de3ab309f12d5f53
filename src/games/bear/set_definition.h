#pragma once
// One set of the places game: a room or yard with its marked places and one spoken question per
// place. It fades its places in, asks up to `asksPerSet` of them (never a name asked before in the
// game), judges the child's taps and fades out when it is done.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "src/gameutil/randomizer.h"

class ClickableShape;

class SetDefinition : public engine::Component {
public:
    // Names the places, fades them in and asks the first question.
    void Execute();
    void Ask();
    void ShapeClicked(ClickableShape* shape);
    engine::Routine ExecuteRoutine(ClickableShape* shape);
    // Fades every place out, then reports the set complete.
    engine::Routine LoadAsync();
    bool canLoadNewQ() const;
    void CorrectShapeClickEvent();

    VimoUtils::GameUtil::Randomizer* GoodPlaceRandomizer() const { return goodPlaceRandomizer.get(); }
    // The place whose question was asked last (-1 before the first): what relisten says, whatever
    // the randomizer has drawn or barred since.
    int askedPlace() const { return askedPlace_; }
    // A question is waiting for its answer: no set-up, no fade-out running.
    bool waitingForAnswer() const { return askedPlace_ >= 0 && !finishing_; }

    void remapReferences(const engine::ReferenceMap& map) override;

    std::vector<engine::AudioClip> setSounds;  // one question per place, in place order
    std::vector<engine::Ref<ClickableShape>> clickableShapes;
    std::vector<std::string> placeNameArray;
    int asksPerSet = 2;
    std::shared_ptr<VimoUtils::GameUtil::Randomizer> goodPlaceRandomizer;
    std::string askedString;
    int asked = 0;
    engine::Event<int> OnAsk;
    engine::Event<> OnSetComplete;
    engine::Event<bool> OnShapeClick;
    engine::Event<> CorrectShapeEvent;
    bool canClick = false;

private:
    engine::Routine RaiseWhenBearIsBack();
    int indexOf(const ClickableShape* shape) const;

    int askedPlace_ = -1;
    bool finishing_ = false;
};
