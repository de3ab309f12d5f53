#pragma once
// A question panel placed in the scene (a text and yes, no and OK buttons). Opened with a type, it
// reports the chosen button through MessageBoxButtonPressed one frame after the press and hides
// itself; the timed type answers NO when its seconds run out.
#include <functional>
#include <string>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "src/interface/menu/interface_canvas_element.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace VimoUtils::Interface::UI {

class MessageBox : public InterfaceCanvasElement {
public:
    enum class MessageBoxType { YES_NO_TIMEOUT = 0, YES_NO = 1, OK = 2 };
    enum class MessageBoxButton { YES = 0, NO = 1, OK = 2 };
    using MessageBoxButtonDeleage = std::function<void(MessageBoxButton pressed)>;

    static constexpr const char* TIMER_MARKER = "%T%";

    // Every opening drops the handlers, so callers subscribe after Activate.
    engine::Event<MessageBoxButton> MessageBoxButtonPressed;

    engine::Ref<engine::ui::Button> yesButton, noButton, okButton;
    engine::Ref<engine::ui::Text> textField;

    MessageBoxType currentType = MessageBoxType::OK;
    std::string currentMessage;
    int currentTime = 0;
    bool initDone = false;

    // Pointer events stay off until the answer.
    void Activate(MessageBoxType type, std::string message, int seconds);
    // Opens again with the stored type, message and seconds left.
    void Activate() override;
    // Refused: the box closes only through an answer.
    void closeMe() override;

    void remapReferences(const engine::ReferenceMap& map) override;

private:
    void decreaseTime();
    void dispatchPressed(MessageBoxButton button);
    void showMessage();
    engine::Routine AnswerNextFrame(MessageBoxButton button, int opening);

    engine::RoutineHandle answer_;
    bool answering_ = false;
    bool raising_ = false;
    // Counts openings, so an answer whose listeners opened the box again leaves it open.
    int openings_ = 0;
};

}  // namespace VimoUtils::Interface::UI
