#include "src/magazine/assets/area_loader.h"

#include <algorithm>
#include <cctype>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/input_field.h"
#include "src/common/logging/vimo_logger.h"
#include "src/magazine/areas/clickable_page_area.h"
#include "src/magazine/areas/default_area_manager.h"
#include "src/magazine/picture_resources.h"
#include "src/magazine/sprite_atlas.h"
#include "src/magazine/virtual_revista.h"

namespace VimoUtils::Interface::VirtualRevista::Assets {

using Common::Logging::VIMOLogger;

namespace {
void setActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->setActive(active);
}
}  // namespace

void AreaLoader::start() {
    if (!revista) return;
    previewFrame = revista->previewFrame;
    previewImage = revista->previewImage;
    detailViewHolder = revista->detailViewHolder;
    detailView = revista->detailView;
    if (revista->pageNumberField) {
        engine::Transform* parent = revista->pageNumberField->transform().parent();
        pageNumberFieldParent.reset(parent ? &parent->gameObject() : nullptr);
    }
    listen(revista->PageChanged, [this](int page) { OnPageChanged(page); });
    listen(revista->DetailedViewEnabled, [this](bool active) { OnDetailedViewEnabled(active); });
    // A viewer that started before this loader already showed its first page without us.
    revista->AddInitialized([this] {
        if (!pageLoaded_ && revista && revista->pageShown()) OnPageChanged(revista->CurrentPageNumber());
    });
}

void AreaLoader::OnPageChanged(int) {
    pageLoaded_ = true;
    // Let go of the old areas before the manager destroys them, so nothing here touches a dead one.
    dropAreas();
    if (!areaManager || !revista) return;
    const int page = revista->CurrentPageNumber();
    auto metadata = areaManager->LoadPageMetadata(page);
    if (!metadata) {
        VIMOLogger::LogWarning("No metadata found for page " + std::to_string(page));
        return;
    }
    // Areas made while the detail view is open start blocked like the others.
    const bool capture = !revista->detailViewShowing();
    for (Areas::ClickablePageArea* area : areaManager->CreatePageAreas(*metadata)) {
        if (!area) continue;
        area->CaptureEvents = capture;
        Subscription s;
        s.area.reset(area);
        s.click = area->OnAreaClick.add(lifeGuard(), [this](const std::string& m) { OnAreaClick(m); });
        s.over = area->OnAreaOver.add(lifeGuard(), [this](const std::string& m) { OnAreaOver(m); });
        s.exit = area->OnAreaExit.add(lifeGuard(), [this] { OnAreaExit(); });
        subscriptions_.push_back(s);
        pageAreas.emplace_back(area);
    }
}

void AreaLoader::dropAreas() {
    for (const Subscription& s : subscriptions_) {
        if (!s.area) continue;
        s.area->OnAreaClick.remove(s.click);
        s.area->OnAreaOver.remove(s.over);
        s.area->OnAreaExit.remove(s.exit);
    }
    subscriptions_.clear();
    pageAreas.clear();
}

void AreaLoader::OnAreaOver(const std::string& metadata) {
    // Like the hot zones, areas rest while the contents panel covers the page.
    if (revista && revista->BlockPreview()) return;
    if (revista && revista->detailViewShowing()) {
        // Through the viewer, so navigation and the other listeners learn that the view closed.
        revista->CloseDetails();
        return;
    }
    setActive(previewFrame, true);
    if (previewImage) previewImage->setSprite(areaPicture(metadata));
}

void AreaLoader::OnAreaExit() { setActive(previewFrame, false); }

void AreaLoader::OnAreaClick(const std::string& metadata) {
    if (!revista || revista->BlockPreview()) return;
    setAreasCapture(false);
    setActive(pageNumberFieldParent, false);
    setActive(previewFrame, false);
    setActive(gameCloseButton, false);
    // Opened through the viewer like a hot zone's view: page navigation stops until it closes.
    revista->ShowDetails(areaPicture(metadata));
}

void AreaLoader::OnDetailedViewEnabled(bool isActive) {
    setActive(gameCloseButton, !isActive);
    if (isActive) {
        // A hot zone's view covers the page bar and the preview as an area's does.
        setActive(pageNumberFieldParent, false);
        setActive(previewFrame, false);
        setAreasCapture(false);
        return;
    }
    setActive(pageNumberFieldParent, true);
    setAreasCapture(true);
}

void AreaLoader::setAreasCapture(bool capture) {
    for (const auto& area : pageAreas) {
        if (!area) continue;
        area->CaptureEvents = capture;
        if (!capture) area->ShowOverlay(false);
    }
}

engine::SpritePtr AreaLoader::areaPicture(const std::string& metadata) {
    if (revista && revista->useAtlas) return revista->spriteAtlas ? revista->spriteAtlas->GetSprite(metadata) : nullptr;
    // The navigator's current scene is the active scene of the world.
    std::string scene = world().scenes().activeSceneName();
    std::transform(scene.begin(), scene.end(), scene.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return loadPictureResource(world(), scene + "/" + metadata);
}

}  // namespace VimoUtils::Interface::VirtualRevista::Assets
