#pragma once
// Told by the lives display about every life lost (an extension point for content).
#include "engine/core/component.h"

namespace VimoUtils::GameUtil {

class LifeHUDElement : public engine::Component {
public:
    virtual void LostLife() = 0;
};

}  // namespace VimoUtils::GameUtil
