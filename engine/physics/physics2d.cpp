/*
 * Mirrors the registered colliders and rigid bodies into a Box2D world, steps it and turns
 * overlaps into enter and exit callbacks. A step pushes transforms into Box2D, simulates, pulls
 * the results back, then finds contacts and delivers what changed. A collider's fixtures sit on
 * its object's rigid body if that is registered, otherwise on a static body of their own; attach
 * and detach move them between the two. Queries bypass Box2D and ask each collider directly.
 */
#include "engine/physics/physics2d.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/core/exception_guard.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collision_listener2d.h"
#include "engine/physics/rigidbody2d.h"

namespace engine {

namespace {
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

b2Vec2 toB2(Vec2 v) { return {v.x, v.y}; }
// Relies on buildFixtures storing the collider's address in every fixture it creates.
Collider2D* colliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }
Pose2D poseOf(const b2Body& b) { return {{b.GetPosition().x, b.GetPosition().y}, b.GetAngle() * kRad2Deg}; }

// Box2D refuses parts it cannot hold (too small after welding close corners, or too many corners).
bool fitsBox2D(const std::vector<Vec2>& points) {
    if (points.size() < 3 || points.size() > static_cast<std::size_t>(b2_maxPolygonVertices)) return false;
    // Corners closer than this count as one, so a triangle with two nearly equal corners keeps 2
    // points and is refused.
    const float weld = 0.5f * b2_linearSlop;
    std::vector<Vec2> kept;
    for (Vec2 p : points)
        if (std::none_of(kept.begin(), kept.end(), [&](Vec2 q) { return (p - q).length() < weld; })) kept.push_back(p);
    float area = 0;
    for (std::size_t i = 0; i < kept.size(); ++i) {
        Vec2 a = kept[i], b = kept[(i + 1) % kept.size()];
        // Shoelace sum, twice the signed area: the triangle (0,0), (1,0), (0,1) gives 1, an area
        // of 0.5. The sign depends on the winding, hence the abs below.
        area += a.x * b.y - a.y * b.x;
    }
    return kept.size() >= 3 && std::abs(area) / 2 > b2_linearSlop * b2_linearSlop;
}

class FixtureCollector final : public b2QueryCallback {
public:
    bool ReportFixture(b2Fixture* fixture) override {
        found.push_back(fixture);
        // True tells Box2D to go on with the query; false would end it at the first fixture.
        return true;
    }
    std::vector<b2Fixture*> found;
};
}  // namespace

// gravity_ is declared before sim_, so its default is already set when the Box2D world is built
// from it.
Physics2D::Physics2D(World& world) : world_(world), sim_(std::make_unique<b2World>(toB2(gravity_))) {
    hook_ = world.addHook(FramePhase::Physics, [this] { simulate(static_cast<float>(world_.time().fixedDeltaTime)); });
}

Physics2D::~Physics2D() {
    // The hook's lambda holds `this`, so it must not outlive the service.
    world_.removeHook(FramePhase::Physics, hook_);
    // The world removes its objects first; whatever is left only loses its handles.
    for (Collider2D* c : colliders_) {
        // The Box2D bodies and fixtures die with sim_, so the pointers are cleared without
        // destroying each one.
        c->body_.ownBody = nullptr;
        c->body_.fixtures.clear();
        c->body_.rigidbody = nullptr;
        c->body_.registered = false;
    }
    for (Rigidbody2D* b : bodies_) {
        b->body_.body = nullptr;
        b->body_.colliders.clear();
    }
}

Physics2D& Physics2D::of(World& world) { return world.service<Physics2D>(); }

void Physics2D::setGravity(Vec2 gravity) {
    gravity_ = gravity;
    sim_->SetGravity(toB2(gravity));
    // Box2D does not move sleeping bodies, so without this a resting body would ignore the new
    // gravity. Bodies in this list have a Box2D body, as add creates it before listing them.
    for (Rigidbody2D* b : bodies_) b->body_.body->SetAwake(true);
}

// --- queries

std::vector<Collider2D*> Physics2D::overlapPointAll(Vec2 point) const {
    std::vector<Collider2D*> hits;
    for (Collider2D* c : colliders_)
        if (c->overlapPoint(point)) hits.push_back(c);
    return hits;
}

Collider2D* Physics2D::overlapPoint(Vec2 point) const {
    for (Collider2D* c : colliders_)
        if (c->overlapPoint(point)) return c;
    return nullptr;
}

std::vector<RaycastHit2D> Physics2D::raycastAll(Vec2 origin, Vec2 direction, float distance) const {
    std::vector<RaycastHit2D> hits;
    float length = direction.length();
    // The negated tests also catch NaN, which fails every comparison, and treat it as a point
    // query.
    if (!(length > 1e-6f) || !(distance > 0)) {
        for (Collider2D* c : overlapPointAll(origin)) hits.push_back({c, origin, {}, 0});
        return hits;
    }
    // Normalizing makes `distance` a world length whatever the direction's length: (3, 4) has
    // length 5 and becomes (0.6, 0.8).
    Vec2 unit = direction / length;
    for (Collider2D* c : colliders_)
        if (auto hit = c->raycast(origin, unit, distance)) hits.push_back(*hit);
    // Hits were gathered in creation order, and the stable sort keeps that order among equal
    // distances.
    std::stable_sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.distance < b.distance; });
    return hits;
}

// --- registration

void Physics2D::add(Collider2D& c) {
    if (c.body_.registered) return;
    c.body_.registered = true;
    // Keeps the list sorted when an older collider is enabled again: order 4 goes between 2 and 5,
    // not at the end.
    auto at = std::lower_bound(colliders_.begin(), colliders_.end(), &c, [](const Collider2D* a, const Collider2D* b) {
        return a->creationOrder() < b->creationOrder();
    });
    colliders_.insert(at, &c);
    attach(c);
}

void Physics2D::remove(Collider2D& c) {
    if (!c.body_.registered) return;
    // The pairs leave the tracker first and the callbacks run last, when the lists no longer hold
    // the collider, so a listener that queries or changes colliders meets a finished removal.
    auto ended = contacts_.forget(c);
    detach(c);
    c.body_.registered = false;
    std::erase(colliders_, &c);
    deliver(ended, &c);  // the partners hear that the pair is over
}

void Physics2D::attach(Collider2D& c) {
    Rigidbody2D* rb = c.gameObject().getComponent<Rigidbody2D>();
    // A rigid body that is not registered has no Box2D body yet. The collider then gets a static
    // one, and add(Rigidbody2D&) moves it over later.
    if (rb && rb->body_.body) {
        c.body_.rigidbody = rb;
        rb->body_.colliders.push_back(&c);
    } else {
        b2BodyDef def;
        def.type = b2_staticBody;
        c.body_.bodyPose = c.pose();
        def.position = toB2(c.body_.bodyPose.position);
        def.angle = c.body_.bodyPose.rotation * kDeg2Rad;
        c.body_.ownBody = sim_->CreateBody(&def);
    }
    buildFixtures(c);
}

void Physics2D::detach(Collider2D& c) {
    if (Rigidbody2D* rb = c.body_.rigidbody) {
        // The body is shared with other colliders, so only this collider's fixtures go. In the
        // other branch DestroyBody frees the fixtures along with the body.
        for (b2Fixture* f : c.body_.fixtures) rb->body_.body->DestroyFixture(f);
        std::erase(rb->body_.colliders, &c);
        // Box2D recomputes a body's mass from the fixtures that remain, so the configured mass has
        // to be set again.
        applyMass(*rb);
    } else if (c.body_.ownBody) {
        sim_->DestroyBody(c.body_.ownBody);
    }
    // `registered` is left as it is, so callers can detach and attach again without touching the
    // collider list.
    c.body_.fixtures.clear();
    c.body_.rigidbody = nullptr;
    c.body_.ownBody = nullptr;
}

void Physics2D::buildFixtures(Collider2D& c) {
    b2Body* body = c.body_.rigidbody ? c.body_.rigidbody->body_.body : c.body_.ownBody;
    for (b2Fixture* f : c.body_.fixtures) body->DestroyFixture(f);
    c.body_.fixtures.clear();
    for (const ShapePiece& piece : c.pieces()) {
        // Both shapes are declared outside the branches because def.shape points at one of them
        // until CreateFixture has cloned it.
        b2CircleShape circle;
        b2PolygonShape polygon;
        b2FixtureDef def;
        if (piece.kind == ShapePiece::Kind::Circle) {
            circle.m_p = toB2(piece.center);
            circle.m_radius = piece.radius;
            def.shape = &circle;
        } else {
            // A refused part gets no fixture and so makes no contacts, while the collider's other
            // parts are still built.
            if (!fitsBox2D(piece.points)) continue;
            std::vector<b2Vec2> points;
            for (Vec2 p : piece.points) points.push_back(toB2(p));
            polygon.Set(points.data(), static_cast<int32>(points.size()));
            def.shape = &polygon;
        }
        // With density 1 a fixture's mass equals its area, which only sets the proportions;
        // applyMass scales the total to the configured mass.
        def.density = 1;
        def.friction = 0.4f;
        def.isSensor = c.isTrigger();
        def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
        c.body_.fixtures.push_back(body->CreateFixture(&def));
    }
    // Records what the fixtures were built from; pushTransforms rebuilds them when the version or
    // the scale differs.
    c.body_.builtVersion = c.shapeVersion_;
    c.body_.builtScale = c.piecesScale_;
    if (c.body_.rigidbody) applyMass(*c.body_.rigidbody);
}

void Physics2D::add(Rigidbody2D& rb) {
    if (rb.body_.body) return;
    const auto& s = rb.settings_;
    b2BodyDef def;
    def.type = s.type == RigidbodyType2D::Dynamic ? b2_dynamicBody : b2_kinematicBody;
    rb.body_.lastPose = Pose2D::of(rb.transform());
    def.position = toB2(rb.body_.lastPose.position);
    def.angle = rb.body_.lastPose.rotation * kDeg2Rad;
    rb.body_.body = sim_->CreateBody(&def);
    // Read back from Box2D because the trip through radians can alter the angle slightly, and
    // later comparisons are with what Box2D reports.
    rb.body_.simPose = poseOf(*rb.body_.body);
    bodies_.push_back(&rb);
    rb.applySettings();
    // Colliders already on the object leave their static bodies and ride on this one.
    for (Collider2D* c : rb.gameObject().getComponents<Collider2D>())
        if (c->body_.registered && !c->body_.rigidbody) {
            // detach destroys the static body first; attach then finds the rigid body, whose Box2D
            // body was created above.
            detach(*c);
            attach(*c);
        }
    // Covers a body without colliders too, for which buildFixtures never ran.
    applyMass(rb);
}

void Physics2D::remove(Rigidbody2D& rb) {
    if (!rb.body_.body) return;
    // Saved while the Box2D body still exists, so the velocities outlast it.
    rb.settings_.velocity = rb.velocity();
    rb.settings_.angularVelocity = rb.angularVelocity();
    // A copy, because detach erases each collider from the list being walked.
    auto riders = rb.body_.colliders;
    for (Collider2D* c : riders) detach(*c);
    sim_->DestroyBody(rb.body_.body);
    // Must be null before the riders are attached again: attach would otherwise pick this body
    // instead of giving them static ones.
    rb.body_.body = nullptr;
    std::erase(bodies_, &rb);
    for (Collider2D* c : riders)
        if (c->body_.registered) attach(*c);
}

// Gives a dynamic body its configured mass while keeping the mass centre and distribution its
// fixtures produce. Needed after every fixture change, as Box2D then derives the mass from density
// and area again.
void Physics2D::applyMass(Rigidbody2D& rb) {
    b2Body* body = rb.body_.body;
    if (!body || body->GetType() != b2_dynamicBody) return;
    b2MassData md;
    body->GetMassData(&md);
    float mass = rb.settings_.mass;
    if (md.mass > 0) {
        // Inertia grows in proportion to mass: fixtures of mass 2 with a configured mass of 3 have
        // their inertia multiplied by 1.5.
        md.I *= mass / md.mass;
    } else {
        md.center.SetZero();
        md.I = 0;
    }
    md.mass = mass;
    body->SetMassData(&md);
}

// --- stepping

void Physics2D::simulate(float seconds) {
    if (!(seconds > 0)) return;
    // The order matters: the step needs the current transforms, and callbacks run last so that
    // listeners see the transforms the step produced.
    pushTransforms();
    sim_->Step(seconds, kVelocityIterations, kPositionIterations);
    pullTransforms();
    deliver(contacts_.update(findContacts()));
}

void Physics2D::pushTransforms() {
    for (Collider2D* c : colliders_) {
        // Scale is baked into the pieces, as Box2D bodies have none, so a new scale needs new
        // fixtures just as a new shape does.
        if (c->body_.builtVersion != c->shapeVersion_ || !(c->transform().lossyScale().xy() == c->body_.builtScale))
            buildFixtures(*c);
        if (!c->body_.ownBody) continue;
        Pose2D now = c->pose();
        if (now == c->body_.bodyPose) continue;
        c->body_.ownBody->SetTransform(toB2(now.position), now.rotation * kDeg2Rad);
        c->body_.bodyPose = now;
    }
    // A transform moved by someone else (a tween, a script) moves the body there.
    for (Rigidbody2D* rb : bodies_) {
        Pose2D now = Pose2D::of(rb->transform());
        b2Body* body = rb->body_.body;
        if (!(now == rb->body_.lastPose)) {
            body->SetTransform(toB2(now.position), now.rotation * kDeg2Rad);
            // SetTransform does not wake a body, and a sleeping one would hang where it was put.
            body->SetAwake(true);
            rb->body_.lastPose = now;
        }
        // The pose just before the step, against which pullTransforms tells whether the step moved
        // the body.
        rb->body_.simPose = poseOf(*body);
    }
}

void Physics2D::pullTransforms() {
    for (Rigidbody2D* rb : bodies_) {
        Pose2D sim = poseOf(*rb->body_.body);
        // Bodies the step did not move leave their transforms untouched, so repeated conversion
        // cannot make them drift.
        if (sim == rb->body_.simPose) continue;
        Transform& t = rb->transform();
        t.setPosition({sim.position.x, sim.position.y, t.position().z});
        t.setRotationZ(sim.rotation);
        // Read back from the transform, so that rounding in the setters is not taken for an
        // outside move at the next push.
        rb->body_.lastPose = Pose2D::of(t);
    }
}

// Searches from the colliders on rigid bodies, so two static colliders never pair up. The result
// can repeat a pair, once per overlapping fixture pair and from both sides when each has a rigid
// body; ContactTracker merges the repeats. Box2D's own contacts would miss triggers between two
// bodies that are not dynamic.
std::vector<ContactTracker::Pair> Physics2D::findContacts() const {
    std::vector<ContactTracker::Pair> pairs;
    FixtureCollector near;
    for (Rigidbody2D* rb : bodies_) {
        bool dynamic = rb->bodyType() == RigidbodyType2D::Dynamic;
        for (Collider2D* c : rb->body_.colliders)
            for (b2Fixture* f : c->body_.fixtures) {
                near.found.clear();
                // The boxes Box2D keeps are enlarged, so this yields candidates only;
                // b2TestOverlap below decides on the real shapes. Index 0 suffices because circles
                // and polygons have a single child.
                sim_->QueryAABB(&near, f->GetAABB(0));
                for (b2Fixture* g : near.found) {
                    Collider2D* other = colliderOf(g);
                    if (other == c || other->body_.rigidbody == rb) continue;
                    ContactKind kind = ContactKind::Trigger;
                    if (!c->isTrigger() && !other->isTrigger()) {
                        Rigidbody2D* otherBody = other->body_.rigidbody;
                        // Solid contact needs a dynamic side: a kinematic body against a static or
                        // kinematic one reports nothing, while triggers skip this test.
                        if (!dynamic && !(otherBody && otherBody->bodyType() == RigidbodyType2D::Dynamic)) continue;
                        kind = ContactKind::Collision;
                    }
                    if (b2TestOverlap(f->GetShape(), 0, g->GetShape(), 0, f->GetBody()->GetTransform(),
                                      g->GetBody()->GetTransform()))
                        pairs.push_back({c, other, kind});
                }
            }
    }
    return pairs;
}

// --- callbacks

namespace {
void tell(Collider2D& self, Collider2D& other, const ContactChange& change) {
    // Collected as refs before any call, since a callback may add or remove components while the
    // object's list is being walked.
    std::vector<Ref<Component>> listeners;
    for (const auto& comp : self.gameObject().components())
        if (dynamic_cast<CollisionListener2D*>(comp.get())) listeners.emplace_back(comp.get());
    Ref<Collider2D> selfRef(self), otherRef(other);
    for (auto& ref : listeners) {
        Component* comp = ref.get();
        // An earlier callback may have destroyed either collider, and the calls below use both.
        if (!selfRef || !otherRef) return;
        if (!comp || !comp->isActiveAndEnabled()) continue;
        auto* listener = dynamic_cast<CollisionListener2D*>(comp);
        if (change.kind == ContactKind::Trigger) {
            guarded("trigger callback", [&] {
                if (change.began) listener->onTriggerEnter2D(other);
                else
                    listener->onTriggerExit2D(other);
            });
            continue;
        }
        Collision2D collision;
        collision.collider = &other;
        collision.otherCollider = &self;
        collision.rigidbody = other.attachedRigidbody();
        Vec2 mine = self.attachedRigidbody() ? self.attachedRigidbody()->velocity() : Vec2{};
        Vec2 theirs = collision.rigidbody ? collision.rigidbody->velocity() : Vec2{};
        // A side without a rigid body counts as still. With (2, 0) for this one and (-1, 0) for
        // the other, the result is (-3, 0).
        collision.relativeVelocity = theirs - mine;
        guarded("collision callback", [&] {
            if (change.began) listener->onCollisionEnter2D(collision);
            else
                listener->onCollisionExit2D(collision);
        });
    }
}
}  // namespace

// Tells both sides of each change, the earlier-created collider's object first. `skip` is the
// collider being removed, whose own object is not told. The list belongs to the caller, so
// callbacks that alter the tracker do not disturb the loop.
void Physics2D::deliver(const std::vector<ContactChange>& changes, const Collider2D* skip) {
    for (const auto& change : changes) {
        // A callback earlier in the list may have ended this pair or removed a collider.
        if (change.began && (!change.a || !change.b || !contacts_.touching(*change.a, *change.b))) continue;
        if (Collider2D* a = change.a.get(); a && a != skip && change.b) tell(*a, *change.b, change);
        // The refs are read again because the callbacks for the first side may have destroyed
        // either collider.
        if (Collider2D* b = change.b.get(); b && b != skip && change.a) tell(*b, *change.a, change);
    }
}

}  // namespace engine
