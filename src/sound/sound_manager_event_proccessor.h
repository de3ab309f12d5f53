#pragma once
// Gives the sounds of a scene object an owner for their completion waits. Its destruction (the object
// went, usually with its scene) forgets the sound manager, as SoundManager::reset() does.
#include "engine/core/component.h"

namespace VimoUtils::Sound {

class SoundManagerEventProccessor : public engine::Component {
protected:
    void onDestroy() override;
};

}  // namespace VimoUtils::Sound
