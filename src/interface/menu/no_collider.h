#pragma once
// Leaves its object visible but not clickable: every 2D collider on it is switched off on creation.
#include "engine/core/component.h"

namespace VimoUtils::Interface::Android {

class NoCollider : public engine::Component {
protected:
    void awake() override;
};

}  // namespace VimoUtils::Interface::Android
