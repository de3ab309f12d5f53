/*
 * Subscribes to its own Done on awake and requests destruction at the end of the frame.
 */
#include "src/visual/tween_cleaner.h"

#include "src/visual/end_of_frame_destroyer.h"

namespace VimoUtils::Visual {

void TweenCleaner::awake() {
    listen(Done, [this](engine::GameObject&) { destroyObjectAtEndOfFrame(*this); });
}

}  // namespace VimoUtils::Visual
