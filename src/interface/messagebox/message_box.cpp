#include "src/interface/messagebox/message_box.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "src/interface/log/interface_log.h"
#include "src/interface/menu/menu_pointer.h"

namespace VimoUtils::Interface::UI {

namespace {

constexpr double kCountdownStep = 1;

void show(engine::Ref<engine::ui::Button>& button, bool visible) {
    if (engine::ui::Button* b = button.get()) b->gameObject().setActive(visible);
}

std::string replaceAll(std::string text, const std::string& marker, const std::string& value) {
    for (auto at = text.find(marker); at != std::string::npos; at = text.find(marker, at + value.size()))
        text.replace(at, marker.size(), value);
    return text;
}

}  // namespace

void MessageBox::remapReferences(const engine::ReferenceMap& map) {
    map.remap(yesButton);
    map.remap(noButton);
    map.remap(okButton);
    map.remap(textField);
}

void MessageBox::Activate(MessageBoxType type, std::string message, int seconds) {
    MenuPointer::get().setCaptureEvents(false);
    currentType = type;
    currentMessage = std::move(message);
    currentTime = seconds;
    Activate();
}

void MessageBox::Activate() {
    if (!initDone) {
        initDone = true;
        if (engine::ui::Button* b = yesButton.get())
            listen(b->onClick, [this] { dispatchPressed(MessageBoxButton::YES); });
        if (engine::ui::Button* b = noButton.get())
            listen(b->onClick, [this] { dispatchPressed(MessageBoxButton::NO); });
        if (engine::ui::Button* b = okButton.get())
            listen(b->onClick, [this] { dispatchPressed(MessageBoxButton::OK); });
    }
    MessageBoxButtonPressed.clear();
    // A reopened box covers the scene again, also when reopened without new values.
    MenuPointer::get().setCaptureEvents(false);
    ++openings_;
    // An answer still waiting for its frame belongs to the listeners just dropped.
    if (!raising_) answer_.stop();
    answering_ = false;
    // A countdown still running from the last opening would tick twice as fast.
    cancelInvokes();

    gameObject().setActive(true);
    const bool yesNo = currentType != MessageBoxType::OK;
    show(yesButton, yesNo);
    show(noButton, yesNo);
    show(okButton, !yesNo);
    showMessage();
    if (currentType == MessageBoxType::YES_NO_TIMEOUT)
        invokeRepeating([this] { decreaseTime(); }, kCountdownStep, kCountdownStep);
}

void MessageBox::showMessage() {
    engine::ui::Text* field = textField.get();
    if (!field) return;
    std::string shown = currentType == MessageBoxType::YES_NO_TIMEOUT
                            ? replaceAll(currentMessage, TIMER_MARKER, std::to_string(currentTime))
                            : currentMessage;
    // Messages may break lines the Windows way; the text field breaks on the line feed alone.
    field->setText(replaceAll(std::move(shown), "\r\n", "\n"));
}

void MessageBox::decreaseTime() {
    // Never below zero: a box opened with no time left answers at the first tick.
    currentTime = currentTime > 0 ? currentTime - 1 : 0;
    showMessage();
    if (currentTime == 0) dispatchPressed(MessageBoxButton::NO);
}

void MessageBox::dispatchPressed(MessageBoxButton button) {
    // Two presses in one frame (or a press as the time runs out) answer once.
    if (answering_) return;
    answering_ = true;
    cancelInvokes();
    answer_ = startRoutine(AnswerNextFrame(button, openings_));
}

engine::Routine MessageBox::AnswerNextFrame(MessageBoxButton button, int opening) {
    co_await engine::NextFrame{};
    {
        struct Raising {
            bool& flag;
            explicit Raising(bool& f) : flag(f) { flag = true; }
            ~Raising() { flag = false; }
        } raising(raising_);
        MessageBoxButtonPressed.raise(button);
    }
    // A listener opened the box again: it stays open for the new question.
    if (opening != openings_) co_return;
    answering_ = false;
    MenuPointer::get().setCaptureEvents(true);
    gameObject().setActive(false);
}

void MessageBox::closeMe() { navWarning("Messagebox cannot be force closed!"); }

}  // namespace VimoUtils::Interface::UI
