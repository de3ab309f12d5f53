#include "src/magazine/areas/clickable_page_area.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "src/events/mouse_event_proccessor.h"
#include "src/events/pointer_subscription.h"
#include "src/magazine/areas/metadata/area_rect.h"
#include "src/magazine/picture_resources.h"

namespace VimoUtils::Interface::VirtualRevista::Areas {

namespace {
constexpr float kPixelsPerUnit = 100.f;
constexpr engine::Color kClear{0, 0, 0, 0};

// Pixels of the surface along one side: the texture cannot give more than it has, and a zero-sized
// area still gets one pixel (its scale then makes it vanish).
float regionPixels(float worldSize, int texturePixels) {
    return std::clamp(worldSize * kPixelsPerUnit, 1.f, static_cast<float>(std::max(texturePixels, 1)));
}
}  // namespace

void ClickablePageArea::InitArea(const Metadata::AreaRect& rect, const std::string& metadata) {
    _Metadata = metadata;
    transform().setPosition(rect.centre());

    engine::SpritePtr source = loadPictureResource(world(), RECT_TEXTURE);
    engine::TexturePtr texture = source ? source->texture() : engine::Texture::white();
    const engine::Vec2 region{regionPixels(rect.width, texture->width()), regionPixels(rect.height, texture->height())};
    auto sprite = engine::Sprite::create(texture, {0, 0, region.x, region.y}, {0.5f, 0.5f}, kPixelsPerUnit);
    // When the texture is smaller than the area the surface is stretched to cover it all the same.
    transform().setLocalScale({rect.width * kPixelsPerUnit / region.x, rect.height * kPixelsPerUnit / region.y, 1});

    auto& renderer = gameObject().getOrAddComponent<engine::SpriteRenderer>();
    renderer.setSprite(sprite);
    renderer.setSortingLayerName("Default");
    renderer.setSortingOrder(1);
    renderer.setColor(kClear);
    AreaRenderer.reset(&renderer);
    gameObject().getOrAddComponent<engine::BoxCollider2D>().setSize(sprite->worldSize());
}

void ClickablePageArea::start() {
    Events::listenToPointer(*this, &gameObject(),
                            [this](engine::GameObject* target, MouseEventType type) { HandlePointer(target, type); });
    // An area made while the detail view is open starts blocked and must not wake the hover up under it.
    if (CaptureEvents) Events::MouseEventProccessor::Instance().captureMouseMouveEvents = true;
}

void ClickablePageArea::ShowOverlay(bool show) {
    if (AreaRenderer) AreaRenderer->setColor(show ? OverlayColorVector : kClear);
}

void ClickablePageArea::HandlePointer(engine::GameObject*, MouseEventType type) {
    if (!CaptureEvents) return;
    switch (type) {
        case MouseEventType::EXIT:
            if (!OverrideMouseEvents) OnAreaExit.raise();
            ShowOverlay(false);
            break;
        case MouseEventType::OVER:
            if (!OverrideMouseEvents) OnAreaOver.raise(_Metadata);
            ShowOverlay(true);
            break;
        case MouseEventType::CLICK:
            if (!OverrideMouseEvents) OnAreaClick.raise(_Metadata);
            break;
        default: break;
    }
}

}  // namespace VimoUtils::Interface::VirtualRevista::Areas
