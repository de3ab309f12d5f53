#pragma once
// One jar of the fruit pattern game: an object sequence whose children are the fruit pictures (in the
// crates' order) and, last, its cover. Fruits and cover fade with their dissolve effects.
#include "engine/core/routine.h"
#include "src/visual/object_sequence.h"

namespace VimoUtils::Visual {
class DissolveEffect;
}

class JarSequence : public VimoUtils::Visual::ObjectSequence {
public:
    // Appear (ramp toward 0) and vanish (toward 1); an inactive jar does not react.
    void Integrate(VimoUtils::Visual::DissolveEffect* integrationFX);
    void Desintegrate(VimoUtils::Visual::DissolveEffect* integrationFX);
    // The dissolve ramp: `inTransition` from the start until the amount sits exactly on the target
    // (0 for side -1, 1 for side 1).
    engine::Routine DoFXIntegration(int side, VimoUtils::Visual::DissolveEffect* integrationFX);

    // The last child; never a fruit kind.
    engine::GameObject* Cover() const;
    VimoUtils::Visual::DissolveEffect* CoverFX() const;
    VimoUtils::Visual::DissolveEffect* CurrentFruitFX() const;

    // True while one of its ramps runs (cover and fruit may ramp at once).
    bool inTransition = false;

protected:
    // A jar first shown in the middle of a level keeps the cover the game put on it: the cover is
    // not one of the sequence's looks.
    void start() override;
    // Ramps end with the jar's object; the flag must not outlive them.
    void onDisable() override;

private:
    int runningRamps = 0;
};
