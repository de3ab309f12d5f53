/*
 * Keeps an index into a list of texts and redraws the label and arrows whenever either changes.
 * Arrow clicks go through setCurrentOptionIndex, so they raise the event just as a change from
 * code does.
 */
#include "src/interface/settings/text_options_ui.h"

#include <algorithm>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "src/common/exceptions.h"

namespace VimoUtils::Interface::UI {

namespace {
// Gives -1 for an empty list, which disables the right arrow.
int lastIndex(const std::vector<std::string>& options) { return static_cast<int>(options.size()) - 1; }
}  // namespace

void TextOptionsUI::remapReferences(const engine::ReferenceMap& map) {
    map.remap(LeftButton);
    map.remap(RightButton);
    map.remap(TextElement);
}

void TextOptionsUI::start() {
    if (engine::ui::Button* left = LeftButton.get()) listen(left->onClick, [this] { ButtonClick(-1); });
    if (engine::ui::Button* right = RightButton.get()) listen(right->onClick, [this] { ButtonClick(+1); });
}

// With index 3 kept over a new list of two, the label goes blank and TextOption throws until a
// valid index is set.
void TextOptionsUI::SetOptions(std::vector<std::string> options) {
    Options = std::move(options);
    RenderOption();
}

void TextOptionsUI::VerifyOptionIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(Options.size()))
        throw ArgumentException("Invalid option index, must be between 0 and " + std::to_string(Options.size()));
}

void TextOptionsUI::setCurrentOptionIndex(int index) {
    // Checked before the index is stored, so a refused index leaves the chooser unchanged.
    VerifyOptionIndex(index);
    _CurrentOptionIndex = index;
    RenderOption();
    // Raised last, so listeners see the new index and label.
    OnOptionChanged.raise(index, TextOption());
}

void TextOptionsUI::SetOptionWithoutEvent(int index) {
    VerifyOptionIndex(index);
    _CurrentOptionIndex = index;
    RenderOption();
}

void TextOptionsUI::SetOptionWithoutEvent(const std::string& option) {
    // Among duplicate texts the first one is selected.
    auto found = std::find(Options.begin(), Options.end(), option);
    if (found == Options.end()) throw ArgumentException("Option not found in options list: " + option);
    SetOptionWithoutEvent(static_cast<int>(found - Options.begin()));
}

// The reference points into Options and must not be kept beyond the next SetOptions.
const std::string& TextOptionsUI::TextOption() const {
    if (_CurrentOptionIndex < 0 || _CurrentOptionIndex > lastIndex(Options))
        throw IndexOutOfRangeException("Index was outside the bounds of the array.");
    return Options[static_cast<std::size_t>(_CurrentOptionIndex)];
}

void TextOptionsUI::RenderOption() {
    if (engine::ui::Button* left = LeftButton.get()) left->setInteractable(_CurrentOptionIndex > 0);
    if (engine::ui::Button* right = RightButton.get()) right->setInteractable(_CurrentOptionIndex < lastIndex(Options));
    // Options replaced by a shorter list leave the index past the end until it is set again.
    if (engine::ui::Text* text = TextElement.get())
        text->setText(_CurrentOptionIndex <= lastIndex(Options) ? TextOption() : std::string());
}

// At index 2 of three options, +1 gives min(3, 2) = 2, and the event is raised again for the same
// option. An empty list ends at index 0, which the check refuses by throwing.
void TextOptionsUI::ButtonClick(int direction) {
    setCurrentOptionIndex(std::max(0, std::min(_CurrentOptionIndex + direction, lastIndex(Options))));
}

}  // namespace VimoUtils::Interface::UI
