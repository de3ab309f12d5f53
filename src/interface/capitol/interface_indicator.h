#pragma once
// A marker with one look for lessons (index 0) and one for games (index 1).
#include <array>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "src/interface/capitol/indicator.h"

namespace VimoUtils::Interface::CapitolInterface {

class InterfaceIndicator : public Indicator {
public:
    void UpdateIndicator(Element* interfaceElement) override;
    void remapReferences(const engine::ReferenceMap& map) override {
        for (auto& i : indicators) map.remap(i);
    }

    std::array<engine::Ref<engine::GameObject>, 2> indicators;
};

}  // namespace VimoUtils::Interface::CapitolInterface
