/*
 * Drives a coroutine from a component. StartRoutine attaches a helper to an object, moves the
 * coroutine handle into it and starts stepping(), which resumes the handle once per frame and then
 * calls finish(). Destroying the helper early also destroys the wrapped coroutine.
 */
#include "src/common/standalone_routine_helper.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace VimoUtils::Common {

engine::RoutineHandle StandaloneRoutineHelper::StartRoutine(engine::Routine routine, const std::string& name,
                                                            DestroyMode destroyMode, bool persistTroughSceneLoad) {
    auto& target = engine::World::current().createObject(name);
    return StartRoutine(std::move(routine), target, destroyMode, persistTroughSceneLoad);
}

engine::RoutineHandle StandaloneRoutineHelper::StartRoutine(engine::Routine routine, engine::GameObject& target,
                                                            DestroyMode destroyMode, bool persistTroughSceneLoad) {
    if (persistTroughSceneLoad) target.world().keepAcrossScenes(target);
    auto& helper = target.addComponent<StandaloneRoutineHelper>();
    // From here the helper owns the coroutine frame, and its destructor frees it, finished or not.
    helper.wrapped_ = routine.release();
    helper.destroyMode_ = destroyMode;
    return helper.startRoutine(helper.stepping());
}

StandaloneRoutineHelper::~StandaloneRoutineHelper() {
    if (wrapped_) wrapped_.destroy();
}

engine::Routine StandaloneRoutineHelper::stepping() {
    auto& promise = wrapped_.promise();
    promise.scheduler = &world().routines();  // its waits read the clock, but are not honoured here
    while (wrapped_ && !wrapped_.done()) {
        wrapped_.resume();
        // A routine that ends in this step goes on to finish() at once, without waiting one more
        // frame.
        if (wrapped_.done()) break;
        co_await engine::NextFrame{};
    }
    // Must stay last: IMMIDIATE can destroy this helper along with its object, so no member may be
    // used afterwards.
    finish();
}

void StandaloneRoutineHelper::finish() {
    // Both destroying modes remove the whole object, even one the caller supplied as target.
    switch (destroyMode_) {
        case DestroyMode::NONE: break;
        case DestroyMode::DELAYED: world().destroy(gameObject()); break;
        case DestroyMode::IMMIDIATE: world().destroyImmediate(gameObject()); break;
    }
}

}  // namespace VimoUtils::Common
