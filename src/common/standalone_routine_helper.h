#pragma once
// Steps a routine on its own scene object: one step per frame, whatever the routine waits for,
// so a wrapped routine that must wait polls. The object is destroyed when the routine ends.
#include <string>

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace VimoUtils::Common {

class StandaloneRoutineHelper : public engine::Component {
public:
    enum class DestroyMode { NONE = 0, DELAYED = 1, IMMIDIATE = 2 };

    static engine::RoutineHandle StartRoutine(engine::Routine routine, const std::string& name, DestroyMode destroyMode,
                                              bool persistTroughSceneLoad);
    static engine::RoutineHandle StartRoutine(engine::Routine routine, engine::GameObject& target,
                                              DestroyMode destroyMode, bool persistTroughSceneLoad);

    StandaloneRoutineHelper() = default;
    StandaloneRoutineHelper(const StandaloneRoutineHelper&) = delete;
    ~StandaloneRoutineHelper() override;

private:
    engine::Routine stepping();
    void finish();

    engine::Routine::Handle wrapped_{};
    DestroyMode destroyMode_ = DestroyMode::NONE;
};

}  // namespace VimoUtils::Common
