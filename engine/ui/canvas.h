#pragma once
// The root of a UI tree. Screen overlays draw above every camera, ordered by sortingOrder; a
// camera canvas is placed in front of its camera and sorts with the world by sorting layer and
// order. A nested canvas draws with its parent unless it overrides sorting.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/drawable.h"
#include "engine/ui/ui_draw_context.h"

namespace engine {
class Camera;
}

namespace engine::ui {

class Canvas;
class Graphic;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

struct UiHit {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
};

class Canvas : public Component, public OverlayDrawable, public CameraDrawable {
public:
    Canvas();
    Canvas(const Canvas& other);

    RenderMode renderMode() const { return mode_; }
    void setRenderMode(RenderMode m);
    // The camera of a camera canvas (null: the main camera).
    Camera* worldCamera() const { return camera_.get(); }
    void setWorldCamera(Camera* c);
    float planeDistance() const { return planeDistance_; }
    void setPlaneDistance(float d);
    int sortingOrder() const { return order_; }
    void setSortingOrder(int o) { order_ = o; }
    const std::string& sortingLayerName() const { return layer_; }
    void setSortingLayerName(std::string n) { layer_ = std::move(n); }
    bool overrideSorting() const { return override_; }
    void setOverrideSorting(bool o);

    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    float scaleFactor() const;
    // Size in canvas units as of the last layout.
    Vec2 size() const;
    // The camera this canvas is seen through (null for overlays).
    Camera* effectiveCamera() const;
    UiDrawContext drawContext() const;

    // Lays out the tree when something changed since the last time; force always does.
    void updateLayout(bool force = false);
    static void forceUpdateCanvases(World& world);

    // Graphics under a screen point that catch rays, topmost first.
    void raycast(Vec2 screen, std::vector<UiHit>& hits);

    // OverlayDrawable / CameraDrawable
    int overlayOrder() const override { return order_; }
    std::uint64_t overlaySequence() const override { return sequence_; }
    void emitOverlay(std::vector<DrawCommand>& out) override;
    void emit(std::vector<DrawCommand>& out, const Camera& camera, int pass) override;

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    void registerSelf();
    void unregisterSelf();
    void place();
    void draw(std::vector<DrawCommand>& out, UiDrawContext ctx);
    template <class Visit>
    void walk(RectTransform& node, UiDrawContext ctx, Visit& visit, bool top);

    RenderMode mode_ = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> camera_;
    float planeDistance_ = 100;
    int order_ = 0;
    std::string layer_ = "Default";
    bool override_ = false;
    std::uint64_t sequence_;
    bool registered_ = false;
    bool asOverlay_ = false;
    std::uint64_t laidOutVersion_ = 0;
    Vec2 laidOutPixels_;
};

}  // namespace engine::ui
