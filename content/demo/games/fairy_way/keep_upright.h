#pragma once
// Keeps an object level while its parent turns: the letters on a signpost that points along its way.
#include "engine/core/component.h"
#include "engine/core/transform.h"

namespace demo::games {

class KeepUpright : public engine::Component {
protected:
    void lateUpdate() override { transform().setRotationZ(0); }
};

}  // namespace demo::games
