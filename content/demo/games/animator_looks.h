#pragma once
// Shows the character's look that matches its animation: each listed state has its look (a child of an
// object sequence); any other state, or a listed one that has played to its end, shows the resting look.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Animator;
}
namespace VimoUtils::Visual {
class ObjectSequence;
}

namespace demo::games {

class AnimatorLooks : public engine::Component {
public:
    engine::Ref<engine::Animator> animator;
    engine::Ref<VimoUtils::Visual::ObjectSequence> looks;
    int restingLook = 0;
    std::vector<std::pair<std::string, int>> stateLooks;

    void remapReferences(const engine::ReferenceMap& map) override;

protected:
    void update() override;

private:
    int shown_ = -1;
};

}  // namespace demo::games
