#pragma once
// Pointer events whose handlers receive the object's ObjectSequenceNumberDisplay.
#include "src/events/generic_mouse_event.h"
#include "src/visual/object_sequence_number_display.h"

namespace VimoUtils::Visual {

class NumberDisplayMouseEvent : public Events::GenericMouseEvent<ObjectSequenceNumberDisplay> {};

}  // namespace VimoUtils::Visual
