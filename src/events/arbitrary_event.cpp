/*
 * Hands the owning object to Done's handlers when outside code asks.
 */
#include "src/events/arbitrary_event.h"

#include "engine/core/game_object.h"

namespace VimoUtils::Events {

void ArbitraryEvent::dispatchEvent() { Done.raise(gameObject()); }

}  // namespace VimoUtils::Events
