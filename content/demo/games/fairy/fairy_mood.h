#pragma once
// Shows the fairy's look that matches her animation: cheering while "fairygood" plays, sad while
// "fairybad" plays, as she is otherwise. The looks are the children of an object sequence.
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Animator;
}
namespace VimoUtils::Visual {
class ObjectSequence;
}

namespace demo::games {

class FairyMood : public engine::Component {
public:
    static constexpr int kCalmLook = 0;
    static constexpr int kHappyLook = 1;
    static constexpr int kSadLook = 2;

    engine::Ref<engine::Animator> animator;
    engine::Ref<VimoUtils::Visual::ObjectSequence> looks;

    void remapReferences(const engine::ReferenceMap& map) override;

protected:
    void update() override;

private:
    int shown_ = kCalmLook;
};

}  // namespace demo::games
