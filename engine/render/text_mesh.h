#pragma once
// Text in the world: laid out in a rectangle centred on the object (size in world units; a side of
// 0 is unbounded), font size in points with 10 points to one world unit.
#include "engine/render/renderer.h"
#include "engine/render/text_block.h"
#include "engine/render/tintable.h"

namespace engine {

class TextMesh : public Renderer, public TextBlock, public Tintable {
public:
    static constexpr float kPointsPerUnit = 10.f;

    Color color() const override { return color_; }
    void setColor(Color c) override { color_ = c; }
    Vec2 rectSize() const { return rectSize_; }
    void setRectSize(Vec2 worldSize) { rectSize_ = worldSize; }
    // The text's box in points (the layout space).
    Vec2 box() const { return rectSize_ * kPointsPerUnit; }

    void emit(std::vector<DrawCommand>& out, const Camera& camera, int pass) override;

private:
    Color color_;
    Vec2 rectSize_;
};

}  // namespace engine
