#pragma once
// A screen button that stands for one of the player's buttons: a tap clicks the player's button,
// and the face is shown exactly while that button is visible.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/texture.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class RectTransform;
}  // namespace engine::ui
namespace VimoUtils::Interface::Video {
class PlayerButton;
}

namespace demo {

// Lives on an object that stays active, so hidden faces come back when their button does.
class FollowPlayerButtons : public engine::Component {
public:
    std::vector<std::pair<engine::Ref<VimoUtils::Interface::Video::PlayerButton>, engine::Ref<engine::GameObject>>>
        pairs;

protected:
    void lateUpdate() override;
};

struct FaceLayout {
    std::string name;
    // Used when there is no icon.
    std::string label;
    engine::Vec2 anchor;
    engine::Vec2 offset;
    engine::Vec2 size;
    engine::TexturePtr icon = nullptr;
};

engine::ui::Button& addButtonFace(engine::ui::RectTransform& parent, FollowPlayerButtons& follow,
                                  VimoUtils::Interface::Video::PlayerButton& source, const FaceLayout& layout);

}  // namespace demo
