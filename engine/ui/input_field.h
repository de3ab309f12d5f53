#pragma once
// A one-line text entry. A click focuses it; typed text appends, Backspace deletes, Return or a
// click elsewhere ends the edit (onEndEdit). Setting the text from code raises onValueChanged only.
#include <string>

#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace engine::ui {

class Text;

class InputField : public Selectable, public SelectHandler {
public:
    const std::string& text() const { return text_; }
    void setText(std::string text);
    int characterLimit() const { return limit_; }
    void setCharacterLimit(int limit) { limit_ = limit; }  // 0: none
    Text* textComponent() const { return textComponent_.get(); }
    void setTextComponent(Text* t);
    Text* placeholder() const { return placeholder_.get(); }
    void setPlaceholder(Text* t);
    bool isFocused() const { return focused_; }
    void activateInputField();
    void deactivateInputField();

    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    void onPointerClick(const PointerEventData&) override;
    void onSelect() override {}
    void onDeselect() override { deactivateInputField(); }
    void remapReferences(const ReferenceMap& map) override;

protected:
    void update() override;

private:
    void show();
    void change(std::string text);

    std::string text_;
    int limit_ = 0;
    bool focused_ = false;
    Ref<Text> textComponent_, placeholder_;
};

}  // namespace engine::ui
