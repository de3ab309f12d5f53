#pragma once
// The healthy-or-not screen: the finished dish on a plate and two hands, the first for a healthy
// dish, the second for one with anything unhealthy in it. Each hand takes one tap per screen; a
// right tap splashes, then the screen folds away.
#include <array>

#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "src/events/mouse_event_type.h"
#include "src/visual/object_sequence.h"

class KavoKitchener_ProductsSanityScreenChecker : public engine::Component {
public:
    static constexpr int kHealthyHand = 0;
    static constexpr int kUnhealthyHand = 1;
    static constexpr const char* kPlateLayer = "layer9";

    static KavoKitchener_ProductsSanityScreenChecker* Instance() { return instance; }
    bool IsActive() const { return gameObject().activeSelf(); }

    // Shows `info` (the sets sequence of the order, its found ingredients visible) on the plate.
    void AssertData(VimoUtils::Visual::ObjectSequence* info);
    void OnHandClick(engine::GameObject* target, VimoUtils::Events::MouseEventType type);
    void createOrderedProduct();
    engine::Routine doBack();

    void remapReferences(const engine::ReferenceMap& map) override;

    engine::Ref<engine::GameObject> splashFX;              // editor-set template
    std::array<engine::Ref<engine::GameObject>, 2> hands;  // editor-set
    engine::Ref<engine::GameObject> plate;                 // editor-set
    engine::Ref<VimoUtils::Visual::ObjectSequence> info;
    engine::Ref<VimoUtils::Visual::ObjectSequence> currentSetSequence;
    engine::Event<> OnProductVerified;
    engine::Event<bool> OnHandClickEvent;

protected:
    void awake() override;
    void onEnable() override;
    void onDestroy() override;

private:
    bool dishIsUnhealthy() const;
    int handIndex(const engine::GameObject* target) const;

    static inline KavoKitchener_ProductsSanityScreenChecker* instance = nullptr;
};
