#pragma once
// A fixed-size, indexable array of object sequences (rows of a board, digits of a display).
#include "engine/core/object.h"
#include "src/common/multi_dimensional_array.h"
#include "src/visual/object_sequence.h"

namespace VimoUtils::Visual {

class MultiDimensionalSpriteArray : public Common::MultiDimensionalArray<engine::Ref<ObjectSequence>> {
public:
    using MultiDimensionalArray::MultiDimensionalArray;
};

}  // namespace VimoUtils::Visual
