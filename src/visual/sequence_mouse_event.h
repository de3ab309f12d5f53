#pragma once
// Pointer events whose handlers receive the object's ObjectSequence.
#include "src/events/generic_mouse_event.h"
#include "src/visual/object_sequence.h"

// Pointer components live with the other pointer kinds; only the file sits beside its target.
namespace VimoUtils::Events {

class SequenceMouseEvent : public GenericMouseEvent<Visual::ObjectSequence> {};

}  // namespace VimoUtils::Events
