#pragma once
// One row of scene objects on a board.
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "src/common/multi_dimensional_array.h"

namespace VimoUtils::GameUtil {

class MultiDimensionalSceneObjectArray : public Common::MultiDimensionalArray<engine::Ref<engine::GameObject>> {
public:
    using MultiDimensionalArray::MultiDimensionalArray;
};

}  // namespace VimoUtils::GameUtil
