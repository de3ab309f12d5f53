#pragma once
// A signpost of the fairy way: child k shows letter k.
#include <cstdint>

#include "src/visual/object_sequence.h"

class I_ArrowSequence : public VimoUtils::Visual::ObjectSequence {
public:
    std::uint32_t _currentChildIndex() const { return CurrentChildIndex(); }
};
