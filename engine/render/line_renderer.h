#pragma once
// A polyline of constant or tapering width with a colour gradient from start to end.
#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/tintable.h"

namespace engine {

class LineRenderer : public Renderer, public Tintable {
public:
    const std::vector<Vec3>& positions() const { return points_; }
    void setPositions(std::vector<Vec3> points) { points_ = std::move(points); }
    int positionCount() const { return static_cast<int>(points_.size()); }
    void setPosition(int index, Vec3 p);
    // World positions, or local to the object's transform.
    bool useWorldSpace() const { return worldSpace_; }
    void setUseWorldSpace(bool w) { worldSpace_ = w; }
    bool loop() const { return loop_; }
    void setLoop(bool l) { loop_ = l; }
    float startWidth() const { return startWidth_; }
    float endWidth() const { return endWidth_; }
    void setWidth(float start, float end) { startWidth_ = start, endWidth_ = end; }
    Color startColor() const { return startColor_; }
    Color endColor() const { return endColor_; }
    void setColors(Color start, Color end) { startColor_ = start, endColor_ = end; }
    // Tinting moves both ends together.
    Color color() const override { return startColor_; }
    void setColor(Color c) override { startColor_ = endColor_ = c; }

    void emit(std::vector<DrawCommand>& out, const Camera& camera, int pass) override;

private:
    std::vector<Vec3> points_;
    bool worldSpace_ = true;
    bool loop_ = false;
    float startWidth_ = 0.1f, endWidth_ = 0.1f;
    Color startColor_, endColor_;
};

}  // namespace engine
