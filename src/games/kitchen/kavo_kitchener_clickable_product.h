#pragma once
// A product on the counter. Tapped once per order: it bounces, and the generator judges it; a right
// one hides, a wrong one greys out and stays blocked until the next order.
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/tween/tween_preset.h"
#include "src/events/mouse_event_type.h"

class KavoKitchener_ClickableProduct : public engine::Component {
public:
    static constexpr float kWrongOpacity = 0.5f;

    int ID() const { return id; }
    bool IsTweenPlaying() const { return productTween && productTween->IsPlaying(); }

    void OnProductClick(engine::GameObject* target, VimoUtils::Events::MouseEventType type);
    // Shown in colour and tappable again.
    void Activate();
    void HandleResult(bool good);

    void remapReferences(const engine::ReferenceMap& map) override { map.remap(productTween); }

    int id = 0;
    engine::Event<int, KavoKitchener_ClickableProduct*> OnProductClickDelegate;
    bool clicked = false;
    engine::Ref<engine::TweenPreset> productTween;  // editor-set

protected:
    void start() override;

private:
    void setLook(float greyAmount, float opacity);
    engine::Routine waitForTween();
    engine::Routine greyOutAfterTween();
};
