/*
 * Collects typed text for a focused field and mirrors it into the text and placeholder components.
 * Text set from code and text typed in update() are both cut to the limit and end in change(),
 * which stores, shows and announces the new value. Focus decides whether update() reads input and
 * whether the placeholder may show.
 */
#include "engine/ui/input_field.h"

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/font.h"
#include "engine/ui/text.h"

namespace engine::ui {

namespace {
// Drops bytes up to and including the lead byte of the last UTF-8 character: for 61 C4 83 it
// removes 83, then C4, leaving 61.
void popCodePoint(std::string& s) {
    while (!s.empty()) {
        bool continuation = (static_cast<unsigned char>(s.back()) & 0xC0) == 0x80;
        s.pop_back();
        if (!continuation) break;
    }
}

std::string limited(std::string s, int limit) {
    if (limit <= 0) return s;
    while (utf8Length(s) > static_cast<std::size_t>(limit)) popCodePoint(s);
    return s;
}
}  // namespace

void InputField::setText(std::string text) { change(limited(std::move(text), limit_)); }

void InputField::change(std::string text) {
    // A focused field calls this each frame; without the check onValueChanged would be raised even
    // when nothing was typed.
    if (text == text_) return;
    text_ = std::move(text);
    show();
    onValueChanged.raise(text_);
}

void InputField::setTextComponent(Text* t) {
    textComponent_.reset(t);
    show();
}

void InputField::setPlaceholder(Text* t) {
    placeholder_.reset(t);
    show();
}

void InputField::show() {
    if (textComponent_) textComponent_->setText(text_);
    if (placeholder_) placeholder_->setEnabled(text_.empty() && !focused_);
}

void InputField::activateInputField() {
    if (!acceptsInput()) return;
    focused_ = true;
    show();
}

void InputField::deactivateInputField() {
    // Makes a second call, such as a deselect after Return, raise no further onEndEdit.
    if (!focused_) return;
    focused_ = false;
    show();
    onEndEdit.raise(text_);
}

void InputField::onPointerClick(const PointerEventData&) { activateInputField(); }

void InputField::update() {
    if (!focused_) return;
    Input& in = Input::of(world());
    std::string next = text_;
    for (char c : in.inputString())
        if (static_cast<unsigned char>(c) >= 0x20 || (static_cast<unsigned char>(c) & 0x80)) next += c;
    if (in.getKeyDown(KeyCode::Backspace)) popCodePoint(next);
    // The edit is stored before Return is handled, so onEndEdit carries this frame's characters.
    change(limited(std::move(next), limit_));
    if (in.getKeyDown(KeyCode::Return)) deactivateInputField();
}

void InputField::remapReferences(const ReferenceMap& map) {
    Selectable::remapReferences(map);
    map.remap(textComponent_);
    map.remap(placeholder_);
}

}  // namespace engine::ui
