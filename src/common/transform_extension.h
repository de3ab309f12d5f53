#pragma once
// 2D conveniences on transforms and scene objects.
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/transform.h"

struct TransformExtension {
    // Turns the transform about the depth axis so its local x axis points at the target.
    static void LookAt2D(engine::Transform& t, const engine::Transform& target);
    static void LookAt2D(engine::Transform& t, engine::Vec3 target);
    // Euler angles (degrees, each in [0, 360)) of that rotation, without applying it.
    static engine::Vec3 GetLookRotaion2D(const engine::Transform& t, engine::Vec3 target);
    static void set2DRotation(engine::Transform& t, float degrees) { t.setRotationZ(degrees); }
    static void setLocal2DRotation(engine::Transform& t, float degrees) { t.setLocalRotationZ(degrees); }
    static float get2DRotation(const engine::Transform& t);
    static void setX(engine::Transform& t, float x);
    static void setY(engine::Transform& t, float y);
    static std::vector<engine::GameObject*> GetChildrenAsSceneObjects(const engine::Transform& t);
};

struct SceneObjectExtension {
    template <class T>
    static T& GetOrAddComponent(engine::GameObject& target) {
        return target.getOrAddComponent<T>();
    }
};
