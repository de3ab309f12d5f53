#pragma once
// Lays out a board once: `rows` rows ("row" + i) of `cols` copies of the cell template
// ("cell_" + i + "_" + j), spaced by the template's box collider, then hands the object to a GridRep
// and removes itself. The template must not be one of the object's children.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace VimoUtils::GameUtil {

class GridConstrucor : public engine::Component {
public:
    void remapReferences(const engine::ReferenceMap& map) override { map.remap(CellTemplate); }

    // Editor-set.
    int rows = 0;
    int cols = 0;
    engine::Ref<engine::GameObject> CellTemplate;
    // Taken from the template's collider when the board is built.
    float cellWidth = 0;
    float cellHeigth = 0;

protected:
    void update() override;

private:
    bool built = false;
};

}  // namespace VimoUtils::GameUtil
