#pragma once
// Binds a screen slider to one of the player's sliders both ways: moving the face sets the
// player's value; otherwise the face follows the player's value and range (the playing position).
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"

namespace engine::ui {
class Slider;
}
namespace VimoUtils::Interface::Video {
class PlayerSlider;
}

namespace demo {

class PlayerSliderFace : public engine::Component {
public:
    void bind(engine::ui::Slider& face, VimoUtils::Interface::Video::PlayerSlider& source);

protected:
    void onEnable() override;
    void onDisable() override;
    void lateUpdate() override;

private:
    void onFaceMoved(float value);
    // Before any update reads it: the player's slider is selected while the pointer is held
    // down on the face.
    void markSelection();

    engine::Ref<engine::ui::Slider> face_;
    engine::Ref<VimoUtils::Interface::Video::PlayerSlider> source_;
    engine::EventToken selectionHook_ = 0;
    bool following_ = false;
};

}  // namespace demo
