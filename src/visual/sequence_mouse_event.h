#pragma once
// Pointer events whose handlers receive the object's ObjectSequence.
#include "src/events/generic_mouse_event.h"
#include "src/visual/object_sequence.h"

namespace VimoUtils::Visual {

class SequenceMouseEvent : public Events::GenericMouseEvent<ObjectSequence> {};

}  // namespace VimoUtils::Visual
