#pragma once
// A modal message that needs nothing in the scene: it builds a dimmed overlay with a dialog (a
// scrolling message, an optional check box, a row of buttons) from code, stays in front of
// everything, follows the safe area and destroys itself when a button is pressed.
//   FallbackMessageBox::Create(world).Show(text, {"OK", [](bool ticked) { ... }}, "Do not ask again");
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {
class World;
}
namespace engine::ui {
class Canvas;
class RectTransform;
class Toggle;
}  // namespace engine::ui

namespace VimoUtils::Visual::UI {

class FallbackMessageBox : public engine::Component {
public:
    class ButtonOption {
    public:
        // Throws ArgumentException("A button label is required.", "label") for an empty label.
        ButtonOption(std::string label, std::function<void(bool toggleOn)> onPressed);
        const std::string& Label() const { return label_; }
        // Called with the check box's state; may be empty.
        std::function<void(bool toggleOn)> OnPressed;

    private:
        std::string label_;
    };

    static constexpr int SORTING_ORDER = 32767;
    static constexpr float REFERENCE_WIDTH = 1024, REFERENCE_HEIGHT = 720;

    // A new box on a new scene object "FallbackMessageBox".
    static FallbackMessageBox& Create(engine::World& world);

    // A box is shown once. An empty toggleMessage means no check box.
    void Show(const std::string& message, ButtonOption button, const std::string& toggleMessage = {});
    void Show(const std::string& message, ButtonOption firstButton, ButtonOption secondButton,
              const std::string& toggleMessage = {});
    void Show(const std::string& message, std::vector<ButtonOption> buttons, const std::string& toggleMessage = {});

    // The check box exists and is ticked.
    bool IsToggleOn() const;
    // Once only: destroys the box's scene object.
    void Close();

    // The widest a button may be in a dialog of that width holding that many buttons.
    static float buttonWidthLimit(float dialogWidth, std::size_t buttonCount);
    // A button's preferred width for its label (counted in characters, not bytes) under that limit.
    static float buttonWidth(const std::string& label, float limit);

    engine::Ref<engine::ui::Toggle> toggle;
    engine::Ref<engine::ui::RectTransform> dialogRect;
    engine::Ref<engine::ui::Canvas> canvas;
    int lastScreenWidth = 0, lastScreenHeight = 0;
    engine::Rect lastSafeArea;
    bool isShown = false;
    bool isClosing = false;

    void remapReferences(const engine::ReferenceMap& map) override;

protected:
    void lateUpdate() override;

private:
    void build(const std::string& message, const std::string& toggleMessage);
    void buildToggle(engine::ui::RectTransform& dialog, const std::string& toggleMessage);
    void buildButtons(engine::ui::RectTransform& dialog);
    void applySafeArea();
    void keepOnTop();
    void pressed(std::size_t index);

    std::vector<ButtonOption> options_;
    std::vector<engine::Ref<engine::ui::RectTransform>> buttons_;
};

}  // namespace VimoUtils::Visual::UI
