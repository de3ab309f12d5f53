#pragma once
// The winding path the pictures ride; a picture that reaches its end has missed its crate.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

class S_Crate;
class S_Element;

class S_PathController : public engine::Component {
public:
    // Rides `element` along the path over its `_speed` seconds.
    void StartPath(S_Element& element);

    void remapReferences(const engine::ReferenceMap& map) override;

    std::vector<engine::Vec3> path_waypoints{
        {5.1701f, 4.4792f, 0},   {-2.8695f, 4.4347f, 0},  {-2.7430f, 2.1423f, 0},
        {6.6242f, 1.8913f, 0},   {6.9936f, -0.9123f, 0},  {4.1229f, -1.3500f, 0},
        {-0.0385f, -1.3079f, 0}, {-4.4110f, -1.2744f, 0}, {-8.1783f, -1.3119f, 0},
    };
    engine::Event<bool> OnElementDestroy;  // the picture reached the end of the path
    engine::Ref<S_Element> Element;
    engine::Ref<S_Crate> SelectedCrate;  // nothing reads it
};
