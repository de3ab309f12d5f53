#pragma once
// The chapter screen: the chosen chapter's lessons and games, a marker on the selected one, and a play
// button that starts the playlist there.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "src/events/mouse_event_type.h"
#include "src/interface/product_record/ielement.h"

namespace VimoUtils::Interface::CapitolInterface {

class Element;
class Indicator;

class CapitolInterface : public engine::Component {
public:
    using MouseEventType = VimoUtils::Events::MouseEventType;

    virtual void handlePlay(engine::GameObject* target, MouseEventType type);
    virtual void doElementClick(engine::GameObject* targetObject, MouseEventType type);
    void handleGoBack(engine::GameObject* target, MouseEventType type);

    void SelectActive();
    void JumpTo();
    Element* ActiveELement() const { return _activeElement.get(); }
    void setActiveELement(Element* element);
    std::vector<Element*> currentCapitolElements() const;

    void remapReferences(const engine::ReferenceMap& map) override;

    engine::Ref<engine::GameObject> backButton;
    engine::Ref<engine::GameObject> playButton;
    engine::Ref<Indicator> indicator;
    // One root per chapter, in chapter order; its direct children are the chapter's elements.
    std::vector<engine::Ref<engine::GameObject>> capitols;
    std::vector<engine::Ref<Element>> lessonElements;
    std::vector<engine::Ref<Element>> gameElements;
    bool skipNoneVisual = false;

protected:
    void start() override;
    void update() override;

private:
    void returnToMainMenu(const char* why);

    engine::Ref<Element> _activeElement;
    std::vector<engine::Ref<Element>> _currentCapitolElements;
};

}  // namespace VimoUtils::Interface::CapitolInterface
