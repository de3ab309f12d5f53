/*
 * Draws one name as the question, compares it with the name of each tapped place and passes the
 * verdict on as events. awake() hooks up the places, SetRandomQuestion must run before a tap can
 * be judged, and EnableEvents opens or closes all places together. A right tap closes them, and
 * the end is raised when the stars report it, or at once without them.
 */
#include "src/games/mouse/mouse_level.h"

#include "engine/core/console_log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "src/common/exceptions.h"
#include "src/events/particle_system_event.h"
#include "src/games/mouse/clickable_object.h"
#include "src/gameutil/randomizer.h"
#include "src/visual/wrong_mark.h"

void MouseLevel::awake() {
    if (clickableObjects.empty())
        for (ClickableObject* place : gameObject().getComponentsInChildren<ClickableObject>(true))
            clickableObjects.emplace_back(place);
    for (const auto& place : clickableObjects)
        if (place) listen(place->OnObjectClickEvent, [this](ClickableObject* target) { OnObjectClick(target); });
}

void MouseLevel::SetRandomQuestion() {
    // A surplus of clips is accepted, a shortage is not: with three questions and two clips, index
    // 2 would have no clip to ask with.
    if (questions.empty() || levelClips.size() < questions.size())
        throw VimoUtils::InvalidOperationException("Every question of a mouse level needs its clip!");
    // One index serves both lists, which keeps the name and its clip together. The randomizer is
    // new on each call, so it remembers no earlier question.
    const int index = VimoUtils::GameUtil::Randomizer(questions, false).getRandom(false);
    currentQuestion = questions[static_cast<std::size_t>(index)];
    engine::ConsoleLog::log("Asking for: " + currentQuestion);
    askedClip = levelClips[static_cast<std::size_t>(index)];
}

void MouseLevel::OnObjectClick(ClickableObject* r_target) {
    if (!r_target) return;
    const bool good = r_target->assignedString == currentQuestion;
    if (!good) VimoUtils::Visual::WrongMark::show(r_target->gameObject());
    OnElementClick.raise(good);
    if (!good) return;
    engine::ConsoleLog::log("Good!");
    EnableEvents(false);
    engine::GameObject* stars = starsFX ? &world().instantiate(*starsFX) : nullptr;
    auto* done = stars ? stars->getComponent<VimoUtils::Events::ParticleSystemEvent>() : nullptr;
    if (done) {
        const engine::Vec3 at = transform().position();
        // One unit nearer to the camera, which the controller keeps at z -10: a scene at z 0 gets
        // its stars at -1.
        stars->transform().setPosition({at.x, at.y, at.z - 1});
        // The listener is in place before the stars are activated below, so their end cannot come
        // unheard.
        listen(done->ParticleSystemDone,
               [this](VimoUtils::Events::ParticleSystemEvent& target) { MouseLevel_ParticleSystemDone(target); });
        stars->setActive(true);
    }
    r_target->HandleResult(true);
    // Without stars the scene still ends.
    if (!done) OnLevelDone.raise();
}

void MouseLevel::EnableEvents(bool interactable) {
    for (const auto& place : clickableObjects)
        if (place) place->canClick = interactable;
}

void MouseLevel::MouseLevel_ParticleSystemDone(VimoUtils::Events::ParticleSystemEvent&) { OnLevelDone.raise(); }

void MouseLevel::remapReferences(const engine::ReferenceMap& map) {
    map.remap(starsFX);
    for (auto& place : clickableObjects) map.remap(place);
}
