#pragma once
// One scene of the hiding mouse game: asks for one of its hiding places at random and judges the
// places tapped; the right one ends the scene with stars while the mouse pops out.
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace VimoUtils::Events {
class ParticleSystemEvent;
}
class ClickableObject;

class MouseLevel : public engine::Component {
public:
    void SetRandomQuestion();
    void OnObjectClick(ClickableObject* r_target);
    void EnableEvents(bool interactable);
    void MouseLevel_ParticleSystemDone(VimoUtils::Events::ParticleSystemEvent& target);

    void remapReferences(const engine::ReferenceMap& map) override;

    std::vector<engine::AudioClip> levelClips;  // one question per place name, in the order of `questions`
    engine::AudioClip askedClip;
    engine::Ref<engine::GameObject> starsFX;  // inactive template with a particle end report
    std::vector<std::string> questions;
    std::vector<engine::Ref<ClickableObject>> clickableObjects;  // empty: every place among the children
    engine::Event<> OnLevelDone;
    engine::Event<bool> OnElementClick;
    std::string currentQuestion;

protected:
    void awake() override;
};
