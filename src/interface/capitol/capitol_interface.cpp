/*
 * Runs the screen of one chapter: it shows the chapter's root object, marks one element as active
 * and plays the action belonging to it. The chapter comes from ActionList::currentChapterIndex,
 * which must be set before start. SelectActive derives the first mark from the playlist position,
 * clicks move it, and handlePlay carries the marked element back into the playlist. Without a
 * usable chapter or mark, control returns to the main menu.
 */
#include "src/interface/capitol/capitol_interface.h"

#include <string>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "src/events/pointer_subscription.h"
#include "src/interface/capitol/element.h"
#include "src/interface/capitol/indicator.h"
#include "src/interface/log/interface_log.h"
#include "src/interface/navigation/navigator.h"
#include "src/interface/playlist/action_list.h"
#include "src/interface/scene_names.h"

namespace VimoUtils::Interface::CapitolInterface {

using InterfacePlayList::ActionList;
using InterfacePlayList::ActionSubType;
using InterfacePlayList::InterfaceAction;

namespace {

Element* firstMatching(const std::vector<engine::Ref<Element>>& elements, const IElement* wanted) {
    for (const auto& e : elements)
        if (e && e->isSameElementMetadata(wanted)) return e.get();
    return nullptr;
}

}  // namespace

void CapitolInterface::returnToMainMenu(const char* why) {
    navError(std::string(why) + " Returning to the main menu.");
    Navigation::Navigator::getInstance().LoadLevel(SceneNames::MAIN_MENU);
}

void CapitolInterface::start() {
    const int index = ActionList::currentChapterIndex;
    engine::GameObject* root = index >= 0 && index < static_cast<int>(capitols.size())
                                   ? capitols[static_cast<std::size_t>(index)].get()
                                   : nullptr;
    // The index must fit the capitols list and the playlist must exist too; either one missing
    // ends the setup before any handler is attached.
    if (!root || !ActionList::currentChapter()) {
        returnToMainMenu(("No chapter to show (chapter index " + std::to_string(index) + ").").c_str());
        return;
    }
    root->setActive(true);
    // Looks at direct children only, so an Element nested deeper is neither clickable nor
    // selectable.
    for (engine::Transform* child : root->transform().children()) {
        Element* element = child->gameObject().getComponent<Element>();
        if (!element) continue;
        (element->type == CapElementType::GAME ? gameElements : lessonElements).emplace_back(element);
        // Double clicks are switched on for the elements because doElementClick uses them to play;
        // the back and play buttons below act on CLICK alone.
        VimoUtils::Events::listenToPointer(
            *this, &element->gameObject(),
            [this](engine::GameObject* target, MouseEventType type) { doElementClick(target, type); })
            ->hasDoubleClick = true;
        _currentCapitolElements.emplace_back(element);
    }
    // Needs the element lists filled by the loop above, since it searches them for a match.
    SelectActive();
    VimoUtils::Events::listenToPointer(
        *this, backButton.get(),
        [this](engine::GameObject* target, MouseEventType type) { handleGoBack(target, type); });
    VimoUtils::Events::listenToPointer(
        *this, playButton.get(), [this](engine::GameObject* target, MouseEventType type) { handlePlay(target, type); });
}

void CapitolInterface::update() {
    if (engine::Input::of(world()).getKeyDown(engine::KeyCode::Escape))
        Navigation::Navigator::getInstance().LoadLevel(SceneNames::MAIN_MENU);
}

std::vector<Element*> CapitolInterface::currentCapitolElements() const {
    std::vector<Element*> out;
    for (const auto& e : _currentCapitolElements)
        if (e) out.push_back(e.get());
    return out;
}

void CapitolInterface::SelectActive() {
    ActionList* chapter = ActionList::currentChapter();
    if (!chapter) return;
    const InterfaceAction* action = chapter->CurrentAction();
    // With no current action the entry just before the position is tried, so a position of 5 after
    // a list of five marks the element of entry 4, the last one.
    if (!action) action = chapter->getActionAt(chapter->currentIndex - 1);
    if (!action) {
        // With no action to go by, the first lesson is marked, if there is one.
        if (!lessonElements.empty()) setActiveELement(lessonElements.front().get());
        return;
    }
    if (skipNoneVisual) {
        // Skip entries without an element; the walk lands on the first one that has one.
        while (action->subType == ActionSubType::NON_VISUAL) {
            // NextAction moves the chapter's own position, so the skipped entries stay skipped for
            // later play. If the list ends first, the mark is left unchanged.
            if (!chapter->NextAction()) return;
            action = chapter->CurrentAction();
        }
    }
    auto wanted = action->parseName();
    // Lessons are searched before games, so a lesson wins if both match. Without a match the mark
    // stays as it was.
    Element* match = firstMatching(lessonElements, wanted.get());
    if (!match) match = firstMatching(gameElements, wanted.get());
    if (match) setActiveELement(match);
}

void CapitolInterface::setActiveELement(Element* element) {
    _activeElement.reset(element);
    JumpTo();
}

// Only the marker depends on the indicator: without one the element is still active and can be
// played.
void CapitolInterface::JumpTo() {
    Element* active = _activeElement.get();
    Indicator* marker = indicator.get();
    if (!active || !marker) return;
    marker->transform().setPosition(active->transform().position());
    marker->UpdateIndicator(active);
}

void CapitolInterface::doElementClick(engine::GameObject* targetObject, MouseEventType type) {
    // The double-clicked object is not consulted: handlePlay ignores its target and plays the
    // active element. The type is passed on as CLICK because handlePlay drops anything else.
    if (type == MouseEventType::DOUBLE_CLICK) {
        handlePlay(targetObject, MouseEventType::CLICK);
    } else if (type == MouseEventType::CLICK && targetObject) {
        if (Element* element = targetObject->getComponent<Element>()) setActiveELement(element);
    }
}

void CapitolInterface::handlePlay(engine::GameObject*, MouseEventType type) {
    if (type != MouseEventType::CLICK) return;
    ActionList* chapter = ActionList::currentChapter();
    if (!chapter) return returnToMainMenu("No chapter chosen to play.");
    if (!_activeElement) return returnToMainMenu("No element marked to play.");
    // The playlist must first be moved to the marked element, as ProccessAction is given no
    // element of its own.
    chapter->setCurrentActionFromElement(_activeElement.get());
    chapter->ProccessAction(false);
}

void CapitolInterface::handleGoBack(engine::GameObject*, MouseEventType type) {
    if (type == MouseEventType::CLICK) Navigation::Navigator::getInstance().LoadLevel(SceneNames::MAIN_MENU);
}

// The same element can be held in a lesson or game list, in _currentCapitolElements and as the
// active one, so each of these references is remapped separately. A new Ref member needs its own
// line here.
void CapitolInterface::remapReferences(const engine::ReferenceMap& map) {
    map.remap(backButton);
    map.remap(playButton);
    map.remap(indicator);
    for (auto& c : capitols) map.remap(c);
    for (auto& e : lessonElements) map.remap(e);
    for (auto& e : gameElements) map.remap(e);
    map.remap(_activeElement);
    for (auto& e : _currentCapitolElements) map.remap(e);
}

}  // namespace VimoUtils::Interface::CapitolInterface
