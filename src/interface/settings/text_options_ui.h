#pragma once
// A left/right chooser over a list of texts: the arrows step through the options and are disabled at
// the ends; a change made through CurrentOptionIndex is announced, one made "without event" is not.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace VimoUtils::Interface::UI {

class TextOptionsUI : public engine::Component {
public:
    engine::Event<int, const std::string&> OnOptionChanged;

    engine::Ref<engine::ui::Button> LeftButton, RightButton;
    engine::Ref<engine::ui::Text> TextElement;
    std::vector<std::string> Options;

    // The index stays as it is.
    void SetOptions(std::vector<std::string> options);
    int CurrentOptionIndex() const { return _CurrentOptionIndex; }
    // Throws ArgumentException for an index outside the options; raises OnOptionChanged.
    void setCurrentOptionIndex(int index);
    void SetOptionWithoutEvent(int index);
    // Throws ArgumentException when the option is not in the list.
    void SetOptionWithoutEvent(const std::string& option);
    // Throws IndexOutOfRangeException when the index is outside the options.
    const std::string& TextOption() const;
    // Throws ArgumentException for an index outside the options.
    void VerifyOptionIndex(int index) const;
    void RenderOption();
    // Steps by `direction`, held inside the options.
    void ButtonClick(int direction);

    void remapReferences(const engine::ReferenceMap& map) override;

protected:
    void start() override;

private:
    int _CurrentOptionIndex = 0;
};

}  // namespace VimoUtils::Interface::UI
