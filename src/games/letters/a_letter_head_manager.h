#pragma once
// Kavo's head in the letter choice game: idle, cheering when a set is done, disappointed at a wrong
// card. One per scene.
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Animator;
}

class A_LetterHeadManager : public engine::Component {
public:
    static A_LetterHeadManager* Instance() { return instance; }

    void DoAnimation(std::string_view name);

    void remapReferences(const engine::ReferenceMap& map) override;

    engine::Ref<engine::Animator> headAnimation;  // editor-set

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    static inline A_LetterHeadManager* instance = nullptr;
};
