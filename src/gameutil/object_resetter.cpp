/*
 * Records position, scale, z rotation and, on request, sprite colour when the object awakes, and
 * writes the same values back on every DoReset. Calling GetOriginal again makes the current state
 * the new baseline.
 */
#include "src/gameutil/object_resetter.h"

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "src/common/exceptions.h"

namespace VimoUtils::GameUtil {

void ObjectResetter::GetOriginal() {
    originalPosition = transform().position();
    originalScale = transform().localScale();
    originalRotation = {0, 0, transform().rotationZ()};
    if (!ResetColor) return;
    sRenderer.reset(gameObject().getComponent<engine::SpriteRenderer>());
    if (!sRenderer)
        throw ArgumentNullException(
            "ObjectResetter needs a SpriteRenderer to reset the colour of " + gameObject().name(), "sRenderer");
    originalColor = sRenderer->color();
}

void ObjectResetter::DoReset() {
    transform().setPosition(originalPosition);
    transform().setLocalScale(originalScale);
    transform().setRotationZ(originalRotation.z);
    // ResetColor is read again here, so switching it off after awake leaves the current colour
    // alone.
    if (ResetColor && sRenderer) sRenderer->setColor(originalColor);
}

}  // namespace VimoUtils::GameUtil
