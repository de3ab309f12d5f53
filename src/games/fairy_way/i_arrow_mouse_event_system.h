#pragma once
// Pointer events whose handlers receive the tapped signpost.
#include "src/events/generic_mouse_event.h"
#include "src/games/fairy_way/i_arrow_sequence.h"

class I_ArrowMouseEventSystem : public VimoUtils::Events::GenericMouseEvent<I_ArrowSequence> {};
