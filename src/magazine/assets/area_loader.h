#pragma once
// Gives each double page its clickable areas: on every page change the old areas are let go and the
// manager makes the new ones; hovering an area previews its picture, clicking opens it in the viewer's
// detail view, and while that view is open every area is blocked.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace VimoUtils::Interface::VirtualRevista {
class VirtualRevista;
namespace Areas {
class ClickablePageArea;
class DefaultAreaManager;
}  // namespace Areas
}  // namespace VimoUtils::Interface::VirtualRevista

namespace VimoUtils::Interface::VirtualRevista::Assets {

class AreaLoader : public engine::Component {
public:
    // The picture an area names: the atlas entry, or the resource "<scene in lower case>/<metadata>".
    engine::SpritePtr areaPicture(const std::string& metadata);

    engine::Ref<VirtualRevista> revista;
    engine::Ref<Areas::DefaultAreaManager> areaManager;
    engine::Ref<engine::GameObject> gameCloseButton;

    // Taken from the viewer on start.
    engine::Ref<engine::GameObject> previewFrame;
    engine::Ref<engine::SpriteRenderer> previewImage;
    engine::Ref<engine::GameObject> detailViewHolder;
    engine::Ref<engine::SpriteRenderer> detailView;
    engine::Ref<engine::GameObject> pageNumberFieldParent;

    std::vector<engine::Ref<Areas::ClickablePageArea>> pageAreas;

protected:
    void start() override;

private:
    struct Subscription {
        engine::Ref<Areas::ClickablePageArea> area;
        engine::EventToken click = 0, over = 0, exit = 0;
    };

    void OnPageChanged(int pageNumber);
    void OnDetailedViewEnabled(bool isActive);
    void OnAreaOver(const std::string& metadata);
    void OnAreaExit();
    void OnAreaClick(const std::string& metadata);
    void dropAreas();
    void setAreasCapture(bool capture);

    std::vector<Subscription> subscriptions_;
    bool pageLoaded_ = false;
};

}  // namespace VimoUtils::Interface::VirtualRevista::Assets
