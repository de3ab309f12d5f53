#pragma once
// Pointer events whose handlers receive the watering can.
#include "src/events/generic_mouse_event.h"
#include "src/games/garden/can_holder.h"

class Can_MouseEventSystem : public VimoUtils::Events::GenericMouseEvent<CanHolder> {};
