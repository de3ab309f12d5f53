#pragma once
// One card of the fairy game. Child 0 of its sequence is the bad look, child 1 the good look, each with
// a sequence of pictures; transform child 2 is the decoration shown while the card is in play.
#include "src/visual/object_sequence.h"

class FairyElement : public VimoUtils::Visual::ObjectSequence {
public:
    // The card was a good one and has been taken to the fairy in this level.
    bool collected = false;
};
