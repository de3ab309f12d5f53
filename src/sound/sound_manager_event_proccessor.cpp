/*
 * Ties the sound manager's lifetime to that of a component: destroying the component resets the
 * manager.
 */
#include "src/sound/sound_manager_event_proccessor.h"

#include "src/sound/sound_manager.h"

namespace VimoUtils::Sound {

void SoundManagerEventProccessor::onDestroy() { SoundManager::reset(); }

}  // namespace VimoUtils::Sound
