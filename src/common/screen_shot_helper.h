#pragma once
// A marker component: scenes carry it, it does nothing by itself.
#include "engine/core/component.h"

namespace VimoUtils::Common {

class ScreenShotHelper : public engine::Component {};

}  // namespace VimoUtils::Common
