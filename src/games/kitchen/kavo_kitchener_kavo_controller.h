#pragma once
// Kavo, the cook: his face answers every tap (0 sad, 1 neutral, 2 happy) and his arm reaches out
// while an order is being made.
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/tween/tween_preset.h"
#include "src/visual/object_sequence.h"

class KavoKitchener_KavoController : public engine::Component {
public:
    static constexpr int kSadFace = 0;
    static constexpr int kNeutralFace = 1;
    static constexpr int kHappyFace = 2;
    static constexpr double kFaceSeconds = 1;

    static KavoKitchener_KavoController* Instance() { return instance; }
    engine::TweenPreset* ArmTween() const { return armAnimation.get(); }

    // Shows the face, then the neutral one again a second later.
    void SetKavoFace(int index);
    void MoveArmIn();
    void MoveArmOut();
    void Init();

    void remapReferences(const engine::ReferenceMap& map) override;

    engine::Ref<VimoUtils::Visual::ObjectSequence> kavoFaceSequence;  // editor-set
    engine::Ref<engine::TweenPreset> armAnimation;                    // editor-set

protected:
    void awake() override;
    void onDestroy() override;

private:
    engine::Routine backToNeutral();

    static inline KavoKitchener_KavoController* instance = nullptr;
};
