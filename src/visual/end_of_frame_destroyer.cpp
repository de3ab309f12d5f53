/*
 * Starts a routine on the component that waits for the end of the frame and then has the world
 * destroy the component's object.
 */
#include "src/visual/end_of_frame_destroyer.h"

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/core/world.h"

namespace VimoUtils::Visual {

namespace {
// The owner is held by reference across the wait, so it must still exist when the routine resumes.
engine::Routine destroyAfterFrame(engine::Component& owner) {
    co_await engine::EndOfFrame{};
    owner.world().destroy(owner.gameObject());
}
}  // namespace

void destroyObjectAtEndOfFrame(engine::Component& owner) { owner.startRoutine(destroyAfterFrame(owner)); }

}  // namespace VimoUtils::Visual
