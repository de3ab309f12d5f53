#pragma once
// Pointer events whose handlers receive the object's ObjectSequenceNumberDisplay.
#include "src/events/generic_mouse_event.h"
#include "src/visual/object_sequence_number_display.h"

// Pointer components live with the other pointer kinds; only the file sits beside its target.
namespace VimoUtils::Events {

class NumberDisplayMouseEvent : public GenericMouseEvent<Visual::ObjectSequenceNumberDisplay> {};

}  // namespace VimoUtils::Events
