#pragma once
// A board whose cells are plain scene objects.
#include "engine/core/game_object.h"
#include "src/gameutil/grid_rep_genereic.h"
#include "src/gameutil/multi_dimensional_scene_object_array.h"

namespace VimoUtils::GameUtil {

class GridRep : public GridRepGenereic<engine::GameObject, MultiDimensionalSceneObjectArray> {};

}  // namespace VimoUtils::GameUtil
