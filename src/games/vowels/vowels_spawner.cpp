/*
 * Runs the rounds as a loop of events. Spawn copies the hidden template and slides the copy in;
 * its arrival raises the wands, and a tap is judged against the picture's vowel count. A right
 * answer lowers the wands and dissolves the picture, whose end brings the next Spawn or finishes
 * the game. start only connects the wands, so the first Spawn call must come from elsewhere.
 */
#include "src/games/vowels/vowels_spawner.h"

#include "engine/core/console_log.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "src/common/array_utils.h"
#include "src/common/exceptions.h"
#include "src/games/vowels/vowels_element.h"
#include "src/games/vowels/vowels_wand_event_listener.h"
#include "src/visual/wrong_mark.h"

namespace {
constexpr float kWandRiseStep = 0.1f;  // seconds between two wands starting to rise
}

void VowelsSpawner::start() {
    if (!vowelsElementTemplate)
        throw VimoUtils::ArgumentNullException("Please assign vowelsElementTemplate reference!");
    for (auto& wand : wands)
        if (wand) listen(wand->OnWandClickEvent, [this](VowelsWandEventListener* w) { OnWandClick(w); });
}

void VowelsSpawner::Spawn() {
    if (!vowelsElementTemplate)
        throw VimoUtils::ArgumentNullException("Please assign vowelsElementTemplate reference!");
    engine::GameObject& copy = world().instantiate(vowelsElementTemplate->gameObject());
    copy.transform().setPosition({ELEMENT_SPAWN_X, ELEMENT_SPAWN_Y, 0});
    copy.transform().setRotationZ(0);
    VowelsElement* element = copy.getComponent<VowelsElement>();
    vowelsElement = element;
    // Made from the first copy's children and kept for later rounds; a new one per picture would
    // forget what was already drawn.
    if (!vowelsElementRandomizer)
        vowelsElementRandomizer = std::make_shared<VimoUtils::GameUtil::Randomizer>(element->children, false);
    // Must come before Move, which counts the vowels of whichever child is current.
    element->setCurrentChildIndex(vowelsElementRandomizer->getRandom(false));
    copy.setActive(true);  // the template waits hidden in the scene
    element->Move({ELEMENT_SPAWN_X, ELEMENT_SCREEN_Y, 0});
    listen(element->OnElementReachedPosition, [this] { ElementReached(); });
    listen(element->OnElementDestroyed, [this] { ElementDestroyed(); });
    ++asked;
    engine::GameObject* current = element->CurrentChild();
    // Set before OnSpanwEvent, so its listeners can already read the new word.
    currentAskedElement = current ? current->name() : std::string();
    OnSpanwEvent.raise();
}

void VowelsSpawner::ElementReached() {
    // Shuffling changes which wand rises first, not its number. The third in the new order waits
    // 0.2 seconds; an empty slot still uses up its step.
    VimoUtils::Common::ArrayUtils::randomize(wands);
    for (std::size_t i = 0; i < wands.size(); ++i)
        if (wands[i]) wands[i]->Init(static_cast<float>(i) * kWandRiseStep);
}

void VowelsSpawner::OnWandClick(VowelsWandEventListener* wand) {
    if (!vowelsElement) throw VimoUtils::InvalidOperationException("vowelsElement is null!");
    const bool good = wand->wandNumber == vowelsElement->VowelsCount;
    engine::GameObject* current = vowelsElement->CurrentChild();
    if (!good) VimoUtils::Visual::WrongMark::show(wand->gameObject());
    OnWandClickEvent.raise(good, current ? current->name() : std::string());
    // A wrong tap leaves the picture and the other wands in place for another try.
    if (good) ResetAll();
}

void VowelsSpawner::ResetAll() {
    for (auto& wand : wands)
        if (wand) wand->DoReset();
    if (vowelsElement) vowelsElement->ExecuteDestroy();
}

void VowelsSpawner::ElementDestroyed() {
    // asked counts pictures spawned, so with toAsk at 5 the fifth picture's end finds 5 < 5 false
    // and finishes the game.
    if (asked < toAsk) {
        Spawn();
        return;
    }
    gameIsDead = true;
    engine::ConsoleLog::log("Game done!");
    OnGameDone.raise();
}

void VowelsSpawner::remapReferences(const engine::ReferenceMap& map) {
    map.remap(vowelsElementTemplate);
    for (auto& wand : wands) map.remap(wand);
    map.remap(vowelsElement);
}
