/*
 * Provides the world, the frame runner and the short builders that the physics tests share. A test
 * creates an object at a place, adds colliders to it, steps the runner or queries the physics
 * directly, and turns the hits into object names for comparison. A derived fixture that overrides
 * the set-up has to call this one to keep console echo off.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/null/headless_runner.h"
#include "engine/core/console_log.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/polygon_collider2d.h"
#include "engine/physics/rigidbody2d.h"

namespace physicstest {

class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override { engine::ConsoleLog::setEcho(false); }
    void TearDown() override { engine::ConsoleLog::setEcho(true); }

    // Position, rotation in degrees and scale are set before a collider is added; z stays at 0
    // with scale 1.
    engine::GameObject& object(const std::string& name, engine::Vec2 at, float rotation = 0,
                               engine::Vec2 scale = {1, 1}) {
        auto& go = world.createObject(name);
        go.transform().setPosition({at.x, at.y, 0});
        go.transform().setRotationZ(rotation);
        go.transform().setLocalScale({scale.x, scale.y, 1});
        return go;
    }
    engine::BoxCollider2D& box(engine::GameObject& go, engine::Vec2 size) {
        auto& c = go.addComponent<engine::BoxCollider2D>();
        c.setSize(size);
        return c;
    }
    engine::CircleCollider2D& circle(engine::GameObject& go, float radius) {
        auto& c = go.addComponent<engine::CircleCollider2D>();
        c.setRadius(radius);
        return c;
    }
    // Keeps the order of the hits, so comparing names also checks sorting.
    static std::vector<std::string> names(const std::vector<engine::Collider2D*>& hits) {
        std::vector<std::string> out;
        for (auto* c : hits) out.push_back(c->gameObject().name());
        return out;
    }
    static std::vector<std::string> names(const std::vector<engine::RaycastHit2D>& hits) {
        std::vector<std::string> out;
        for (auto& h : hits) out.push_back(h.collider->gameObject().name());
        return out;
    }

    // Must stay first: the runner and the physics reference below are initialised from it, in
    // order of declaration.
    engine::World world;
    engine::HeadlessRunner runner{world, 0.02};  // one physics step per frame
    engine::Physics2D& physics = engine::Physics2D::of(world);
};

}  // namespace physicstest
