#pragma once
// An orthographic camera. Its transform gives the position (and z rotation); `orthographicSize`
// is half the visible height in world units; the viewport is a normalized rectangle of the screen
// (letter-boxing). Screen points are pixels with the origin at the bottom left.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

enum class CameraClear { SolidColor, Nothing };

struct Ray {
    Vec3 origin;
    Vec3 direction{0, 0, 1};
    Vec3 at(float distance) const { return origin + direction * distance; }
};

class Camera : public Component {
public:
    // The enabled camera tagged "MainCamera", else the first enabled camera; null when none.
    static Camera* main(World& world);

    // Half the visible height: the size set, or more when the view is too narrow for the least
    // half width.
    float orthographicSize() const;
    void setOrthographicSize(float size) { size_ = size > 0 ? size : size_; }
    // The least half width in world units the view shows at any aspect (0: none); a narrower window
    // sees the scene smaller, with room above and below, instead of cut at the sides.
    float minimumHalfWidth() const { return minimumHalfWidth_; }
    void setMinimumHalfWidth(float halfWidth) { minimumHalfWidth_ = halfWidth > 0 ? halfWidth : 0; }
    Color backgroundColor() const { return background_; }
    void setBackgroundColor(Color c) { background_ = c; }
    CameraClear clearFlags() const { return clear_; }
    void setClearFlags(CameraClear c) { clear_ = c; }
    Rect viewportRect() const { return viewport_; }
    void setViewportRect(Rect normalized);
    // Centres a viewport of the given width/height ratio on the screen with bars around it.
    void letterbox(float targetAspect);
    float depth() const { return depth_; }
    void setDepth(float d) { depth_ = d; }

    Rect pixelRect() const;
    float aspect() const;
    // Screen pixels per world unit.
    float pixelsPerUnit() const;

    // z of the result: world z minus the camera's z.
    Vec3 worldToScreenPoint(Vec3 world) const;
    // z of the input: distance in front of the camera; the result's z is camera z plus it.
    Vec3 screenToWorldPoint(Vec3 screen) const;
    Vec2 screenToWorld(Vec2 screen) const { return screenToWorldPoint(screen).xy(); }
    Vec3 worldToViewportPoint(Vec3 world) const;
    Ray screenPointToRay(Vec2 screen) const;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    float size_ = 5;
    float minimumHalfWidth_ = 0;
    Color background_{0.19f, 0.3f, 0.47f, 1};
    CameraClear clear_ = CameraClear::SolidColor;
    Rect viewport_{0, 0, 1, 1};
    float depth_ = 0;
};

}  // namespace engine
