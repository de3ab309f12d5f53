/*
 * Deals pictures one at a time from a shuffled order and judges which of two places is tapped.
 * Spawn copies the template, opens both places and announces the picture's name; a right tap
 * closes both and starts ElementFoundRoutine, which waits for the picture to be gone before it
 * calls Spawn again. stepIndex and SequenceOrderList tell each tap which answer the current
 * picture needs.
 */
#include "src/games/letters/l_letter_sequence_spawner.h"

#include "engine/core/console_log.h"
#include "engine/core/world.h"
#include "src/common/array_utils.h"
#include "src/common/exceptions.h"
#include "src/events/pointer_subscription.h"
#include "src/events/tap_switch.h"
#include "src/games/letters/kavo_controller.h"
#include "src/games/letters/l_fruit_element_sequence.h"
#include "src/visual/wrong_mark.h"

using VimoUtils::Events::MouseEventType;
using VimoUtils::Visual::ObjectSequence;

namespace {

int pictureCount(const ObjectSequence* pictures) { return pictures ? static_cast<int>(pictures->children.size()) : 0; }

}  // namespace

std::vector<int> L_LetterSequenceSpawner::LoadGoodSequence() {
    std::vector<int> order(ORDER_LENGTH, 0);
    std::fill(order.begin(), order.begin() + ORDER_RIGHT, 1);
    VimoUtils::Common::ArrayUtils::randomizeList(order);
    return order;
}

void L_LetterSequenceSpawner::start() {
    if (!letterElementTemplate) throw VimoUtils::ArgumentNullException("letterElementTemplate is not assigned!");
    SequenceOrderList = LoadGoodSequence();
    for (auto& place : clickableElements)
        VimoUtils::Events::listenToPointer(*this, place.get(), [this](engine::GameObject* target, MouseEventType type) {
            OnClickableElementClick(target, type);
        });
    // The ranges end at the last child index, so six pictures give 0 to 5.
    goodElementRandomizer.emplace(0, pictureCount(letterElementTemplate->GoodElementSequence()) - 1, false);
    badElementRandomizer.emplace(0, pictureCount(letterElementTemplate->BadElementSequence()) - 1, false);
    Spawn();
}

// Needs an unused order entry: after 14 pictures the next call throws.
void L_LetterSequenceSpawner::Spawn() {
    if (stepIndex >= static_cast<int>(SequenceOrderList.size()))
        throw VimoUtils::InvalidOperationException("The letter sorting game has asked its whole order!");
    engine::GameObject& copy = world().instantiate(letterElementTemplate->gameObject());
    copy.setActive(true);  // the template waits hidden in the scene
    auto* element = copy.getComponent<L_FruitElementSequence>();
    letterElement = element;
    const int order = SequenceOrderList[static_cast<std::size_t>(stepIndex)];
    element->setCurrentChildIndex(order == 1 ? L_FruitElementSequence::RIGHT_STATE
                                             : L_FruitElementSequence::WRONG_STATE);
    element->InitElement((order == 1 ? *goodElementRandomizer : *badElementRandomizer).getRandom(false));
    // stepIndex now points to the next entry, which is why CurrentOrder steps back by one: after
    // the first Spawn it is 1 and entry 0 is read.
    ++stepIndex;
    // Also reopens the place that a wrong tap closed for the previous picture.
    setPlacesEnabled(true);
    const ObjectSequence* pictures = element->ShownSequence();
    const engine::GameObject* picture = pictures ? pictures->CurrentChild() : nullptr;
    OnSpawn.raise(picture ? picture->name() : std::string());
}

int L_LetterSequenceSpawner::CurrentOrder() const {
    if (!letterElement || stepIndex <= 0) return -1;
    return SequenceOrderList[static_cast<std::size_t>(stepIndex - 1)];
}

void L_LetterSequenceSpawner::setPlacesEnabled(bool enabled) {
    for (auto& place : clickableElements) VimoUtils::Events::setTapsEnabled(place.get(), enabled);
}

void L_LetterSequenceSpawner::OnClickableElementClick(engine::GameObject* target, MouseEventType type) {
    if (type != MouseEventType::CLICK || gameIsDead || !target) return;
    const int order = CurrentOrder();
    if (order < 0) return;
    // Closed before the verdict, so a place takes one tap per picture and a picture costs at most
    // one mistake.
    VimoUtils::Events::setTapsEnabled(target, false);
    // The order value doubles as the index of the right place: 1 expects Kavo at index 1, 0 the
    // other place at index 0.
    const bool right = target == clickableElements[static_cast<std::size_t>(order)].get();
    if (!right) VimoUtils::Visual::WrongMark::show(*target);
    // Raised before the routine starts, so a listener can clear spawn in time to hold back the
    // next picture.
    OnTargetClick.raise(right);
    if (right) {
        // The picture is sorted: no place takes a tap until the next one comes.
        setPlacesEnabled(false);
        startRoutine(ElementFoundRoutine(engine::Ref<engine::GameObject>(*target), order == 1));
        return;
    }
    engine::ConsoleLog::log("BAD!");
    if (KavoController* kavo = KavoController::Instance()) kavo->PlayAnimation(KavoController::BAD_STATE);
}

engine::Routine L_LetterSequenceSpawner::ElementFoundRoutine(engine::Ref<engine::GameObject> target, bool isKavo) {
    co_await engine::EndOfFrame{};
    // This reference follows the picture through its flight and turns empty when the picture is
    // destroyed, which ends the wait below.
    engine::Ref<L_FruitElementSequence> picture = letterElement;
    if (picture && target) picture->MoveTo(*target, isKavo);
    while (picture) co_await engine::NextFrame{};
    // Only the right pictures are checked: once they are used up the game ends, even with order
    // entries left.
    if (!goodElementRandomizer->randomRule->hasNumbersLeft()) {
        engine::ConsoleLog::log("No more elements! ");
        gameIsDead = true;
        OnNoMoreElements.raise();
        co_return;
    }
    if (spawn) Spawn();
}

void L_LetterSequenceSpawner::remapReferences(const engine::ReferenceMap& map) {
    for (auto& place : clickableElements) map.remap(place);
    map.remap(letterElementTemplate);
    map.remap(letterElement);
}
