#pragma once
// Kavo in the letter sorting game: idle, eating a picture that was his, disappointed at a wrong place;
// back to idle a moment after each. One per scene.
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {
class Animator;
}

class KavoController : public engine::Component {
public:
    static constexpr const char* IDLE_STATE = "kavo10";
    static constexpr const char* EAT_STATE = "kavo10eat";
    static constexpr const char* BAD_STATE = "kavo10bad";

    static KavoController* Instance() { return instance; }

    void PlayAnimation(std::string_view a_name);

    void remapReferences(const engine::ReferenceMap& map) override;

    engine::Ref<engine::Animator> kavoAnimation;  // editor-set
    float animationDelay = 1;

protected:
    void awake() override;
    void onDestroy() override;

private:
    engine::Routine backToIdle();

    static inline KavoController* instance = nullptr;
};
