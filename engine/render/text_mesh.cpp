#include "engine/render/text_mesh.h"

#include "engine/core/transform.h"
#include "engine/render/camera.h"

namespace engine {

void TextMesh::emit(std::vector<DrawCommand>& out, const Camera& camera, int pass) {
    if (text().empty()) return;
    const Vec2 b = box();
    const Transform& t = transform();
    // Box origin at the rectangle's top left; an unbounded side is anchored by the alignment.
    const float left = b.x > 0 ? -b.x / 2 : 0, top = b.y > 0 ? b.y / 2 : 0;
    auto toScreen = [&](Vec2 p) {
        Vec3 local{(left + p.x) / kPointsPerUnit, (top - p.y) / kPointsPerUnit, 0};
        return camera.worldToScreenPoint(t.transformPoint(local)).xy();
    };
    float scale = t.lossyScale().y;
    emitRuns(out, baseCommand(pass), b, color_, camera.pixelsPerUnit() * scale / kPointsPerUnit, toScreen);
}

}  // namespace engine
