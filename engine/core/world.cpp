/*
 * Owns all scene objects and drives them through each frame. Activation puts components on the
 * update lists and the start queue; step walks these in order, with hooks and routines in between,
 * and leaves queued destroys and scene changes to the end. Destruction has two stages: destroyNow
 * runs callbacks and marks objects, then removeDestroyedObjects frees them. Callbacks may create,
 * disable or destroy things at any point, so queues are moved out before they are walked and
 * pending work is held through Ref.
 */
#include "engine/core/world.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "engine/core/exception_guard.h"
#include "engine/core/free_memory.h"

namespace engine {

namespace {
World* currentWorld = nullptr;
// Scene ids start at 0 and only go up, so -1 never matches a real scene.
constexpr int kKeptScene = -1;
constexpr int kMaxFixedStepsPerFrame = 8;
}  // namespace

// Remembers the world that was current before, so the destructor can bring it back.
World::World() : scenes_(*this), previous_(currentWorld) {
    currentWorld = this;
    useFixedHeapThresholds();
}

World::~World() {
    // Objects go first, while the services they may call are still alive.
    while (!objects_.empty()) {
        // The outer loop repeats because an onDestroy callback may create further objects.
        std::vector<Ref<GameObject>> roots;
        for (auto& o : objects_)
            if (!o->transform().parent() && !o->destroyed()) roots.emplace_back(o.get());
        if (roots.empty()) roots.emplace_back(objects_.front().get());
        ++batchedDestroys_;
        for (auto& r : roots)
            if (GameObject* g = r.get()) destroyNow(*g);
        --batchedDestroys_;
        removeDestroyedObjects();
    }
    while (!serviceOrder_.empty()) {
        // Services go in reverse order of creation, so one that requested another in its
        // constructor is destroyed before it. The map entry is erased first and the last reference
        // dropped after, so a destructor no longer finds its own service.
        auto last = serviceOrder_.back();
        serviceOrder_.pop_back();
        for (auto it = services_.begin(); it != services_.end(); ++it)
            if (it->second == last) {
                services_.erase(it);
                break;
            }
        last.reset();
    }
    if (currentWorld == this) currentWorld = previous_;
}

World& World::current() {
    if (!currentWorld) throw std::logic_error("no world exists");
    return *currentWorld;
}

World* World::currentOrNull() { return currentWorld; }

GameObject& World::createObject(std::string name, Transform* parent) {
    auto obj = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& ref = *obj;
    ref.sceneId_ = scenes_.activeSceneId();
    objects_.push_back(std::move(obj));
    // The new object keeps its default local placement under the parent rather than its world
    // position.
    if (parent) ref.transform().setParent(parent, false);
    return ref;
}

// Marks the root, since unloadSceneObjects looks at roots only; the whole tree is kept with it.
void World::keepAcrossScenes(GameObject& object) { object.transform().root().gameObject().sceneId_ = kKeptScene; }

// Returns the first match in creation order, passing over inactive objects and those being
// destroyed.
GameObject* World::find(std::string_view name) const {
    for (auto& o : objects_)
        if (!o->destroying_ && o->name() == name && o->activeInHierarchy()) return o.get();
    return nullptr;
}

GameObject* World::findWithTag(std::string_view tag) const {
    for (auto& o : objects_)
        if (!o->destroying_ && o->tag() == tag && o->activeInHierarchy()) return o.get();
    return nullptr;
}

std::vector<GameObject*> World::findAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (auto& o : objects_)
        if (!o->destroying_ && o->tag() == tag && o->activeInHierarchy()) out.push_back(o.get());
    return out;
}

EventToken World::addHook(FramePhase phase, std::function<void()> hook) {
    return hooks_[static_cast<int>(phase)].add(std::move(hook));
}

void World::removeHook(FramePhase phase, EventToken token) { hooks_[static_cast<int>(phase)].remove(token); }

// --- lifecycle

void World::awaken(Component& c) {
    if (c.awoken_) return;
    // Set before the callback, so awake runs at most once even if it leads back here.
    c.awoken_ = true;
    guarded("awake", [&] { c.awake(); });
}

void World::enableComponent(Component& c) {
    if (c.live_ || c.destroying_ || !c.enabled_) return;
    // Set before onEnable so that a disable from inside the callback is noticed below, before the
    // component joins any list.
    c.live_ = true;
    guarded("onEnable", [&] { c.onEnable(); });
    if (!c.live_) return;  // disabled itself
    if (!c.skipsFixedUpdate_) fixedUpdates_.add(&c, c.fixedSlot_);
    if (!c.skipsUpdate_) updates_.add(&c, c.updateSlot_);
    if (!c.skipsLateUpdate_) lateUpdates_.add(&c, c.lateSlot_);
    // Being enabled again before its start can queue a component twice; runStarts checks started_
    // to run it once.
    if (!c.started_) pendingStart_.emplace_back(&c);
}

void World::disableComponent(Component& c) {
    fixedUpdates_.remove(c.fixedSlot_);
    updates_.remove(c.updateSlot_);
    lateUpdates_.remove(c.lateSlot_);
    if (!c.live_) return;
    // Cleared before onDisable, so a nested call does not raise the callback again.
    c.live_ = false;
    guarded("onDisable", [&] { c.onDisable(); });
}

void World::runStarts() {
    if (pendingStart_.empty()) return;
    // Components enabled by a start() go into the fresh queue and wait for the next frame's pass.
    auto batch = std::move(pendingStart_);
    pendingStart_.clear();
    for (auto& ref : batch) {
        Component* c = ref.get();
        if (!c || c->started_ || c->destroying_) continue;
        if (!c->live_) continue;  // queued again when enabled
        c->started_ = true;
        guarded("start", [&] { c->start(); });
    }
}

// --- destruction

void World::destroy(GameObject& object) {
    if (object.destroying_) return;
    destroyQueue_.emplace_back(&object);
}

void World::destroy(Component& component) {
    if (component.destroying_) return;
    destroyQueue_.emplace_back(&component);
}

void World::destroyImmediate(GameObject& object) { destroyNow(object); }
void World::destroyImmediate(Component& component) { destroyComponentNow(component); }

void World::destroyComponentNow(Component& c) {
    if (c.destroying_) return;
    // onDisable runs before destroying_ is set, and so before onDestroy.
    disableComponent(c);
    c.destroying_ = true;
    routines_.stopAllOf(&c);
    // Routines can be registered under two keys, the component itself and its invokeKey_; both
    // have to be stopped.
    routines_.stopAllOf(&c.invokeKey_);
    // A component that never awoke gets no onDestroy either.
    if (c.awoken_) guarded("onDestroy", [&] { c.onDestroy(); });
    c.markDestroyed();
    auto& list = c.owner_->components_;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &c; });
    // The list owns the component, so c must not be used after this.
    if (it != list.end()) list.erase(it);
}

// Takes down a whole subtree: deactivation, then children, then this object's components, then the
// mark and the unlinking. The memory is freed by removeDestroyedObjects, at once for a single
// destroy or at the end of a batch.
void World::destroyNow(GameObject& object) {
    if (object.destroying_) return;
    if (object.activeInHierarchy()) object.propagateActivation(false);
    object.destroying_ = true;
    // Children go last to first, which suits the backward search in detach. Each one unlinks
    // itself as it goes, so the list is read afresh every round.
    while (!object.transform().children().empty()) {
        GameObject& child = object.transform().children().back()->gameObject();
        destroyNow(child);
    }
    for (auto& c : object.components_) {
        c->destroying_ = true;
        routines_.stopAllOf(c.get());
        routines_.stopAllOf(&c->invokeKey_);
        fixedUpdates_.remove(c->fixedSlot_);
        updates_.remove(c->updateSlot_);
        lateUpdates_.remove(c->lateSlot_);
        if (c->awoken_) guarded("onDestroy", [&] { c->onDestroy(); });
        c->markDestroyed();
    }
    object.markDestroyed();
    object.transform().detach();
    if (batchedDestroys_ == 0) removeDestroyedObjects();
}

void World::removeDestroyedObjects() {
    // Moved out first: destructors must not run while the list is being rearranged. One sized buffer and
    // one pass, so a whole scene leaving does not make the allocator regroup its free memory repeatedly.
    std::vector<std::unique_ptr<GameObject>> doomed;
    // Counted first so the buffer is allocated once.
    doomed.reserve(static_cast<std::size_t>(
        std::count_if(objects_.begin(), objects_.end(), [](auto& p) { return p->destroyed(); })));
    // Survivors slide forward in order: for A, X, B with X destroyed, B moves into slot 1 and the
    // tail is cut from slot 2. The doomed objects are freed on return, when the list is whole
    // again.
    auto kept = objects_.begin();
    for (auto& p : objects_) {
        if (p->destroyed()) {
            doomed.push_back(std::move(p));
            continue;
        }
        if (&*kept != &p) *kept = std::move(p);
        ++kept;
    }
    objects_.erase(kept, objects_.end());
}

void World::unloadSceneObjects() {
    // Held as Ref because destroying one root can run callbacks that destroy another.
    std::vector<Ref<GameObject>> roots;
    for (auto& o : objects_)
        if (!o->transform().parent() && o->sceneId_ != kKeptScene) roots.emplace_back(o.get());
    // One pass over the object list for the whole scene, not one per object.
    ++batchedDestroys_;
    for (auto& r : roots)
        if (GameObject* g = r.get()) destroyNow(*g);
    --batchedDestroys_;
    removeDestroyedObjects();
}

// --- templates

GameObject& World::cloneTree(const GameObject& src, Transform* parent, ReferenceMap& map,
                             std::vector<GameObject*>& created) {
    GameObject& copy = createObject(src.name());
    copy.active_ = src.active_;
    copy.tag_ = src.tag_;
    if (parent) {
        // Linked by hand instead of through setParent, so no hierarchy change is announced for a
        // half-built copy.
        copy.transform_.parent_ = parent;
        parent->children_.push_back(&copy.transform_);
    }
    copy.transform_.localPosition_ = src.transform_.localPosition_;
    copy.transform_.localRotationZ_ = src.transform_.localRotationZ_;
    copy.transform_.localScale_ = src.transform_.localScale_;
    // Pairs each original with its copy for the reference pass in instantiate.
    map.add(&src, &copy);
    created.push_back(&copy);
    for (auto& c : src.components_) {
        if (c->destroying_) continue;
        auto clone = c->cloner_ ? c->cloner_(*c) : nullptr;
        if (!clone) {
            ConsoleLog::warning("component " + c->typeName() + " cannot be copied; left out of " + src.name());
            continue;
        }
        // Handed on so that the copy can itself serve as a template.
        clone->cloner_ = c->cloner_;
        map.add(c.get(), clone.get());
        copy.attach(std::move(clone));
    }
    for (auto* child : src.transform_.children_) cloneTree(child->gameObject(), &copy.transform_, map, created);
    return copy;
}

GameObject& World::instantiate(const GameObject& original, Transform* parent) {
    ReferenceMap map;
    std::vector<GameObject*> created;
    copyingTemplate_ = true;
    // Built without a parent, then linked below with its local placement unchanged.
    GameObject& root = cloneTree(original, nullptr, map, created);
    copyingTemplate_ = false;
    if (parent) {
        root.transform_.parent_ = parent;
        parent->children_.push_back(&root.transform_);
    }
    // Waits until the whole tree exists, because a component may refer to an object cloned after
    // it.
    for (GameObject* g : created)
        for (auto& c : g->components_) c->remapReferences(map);
    // Activation comes last, so the callbacks it triggers see references that already point to the
    // copies.
    if (root.activeInHierarchy()) root.propagateActivation(true);
    return root;
}

// --- frame

void World::step(double dt) {
    // Negative steps count as zero, so time never runs backwards through dt.
    if (dt < 0) dt = 0;
    time_.unscaledDeltaTime = dt;
    time_.deltaTime = dt * time_.timeScale;
    time_.time += time_.deltaTime;
    time_.unscaledTime += dt;
    time_.realtimeSinceStartup = realClock_ ? realClock_() : time_.realtimeSinceStartup + dt;
    ++time_.frameCount;
    RoutineScheduler::Clock clock{time_.time, time_.realtimeSinceStartup, time_.frameCount};
    // Set before any hook runs, so routines started during the frame read this frame's time from
    // the scheduler.
    routines_.setClock(clock);

    hooks_[static_cast<int>(FramePhase::Input)].raise();
    hooks_[static_cast<int>(FramePhase::Poll)].raise();
    scenes_.advanceBackgroundLoad();

    fixedAccumulator_ += time_.deltaTime;
    // Runs whole intervals and carries the rest over: 0.05 accumulated at an interval of 0.02
    // gives two steps and leaves 0.01. An interval of 0 or less runs none, which also keeps the
    // loop from going on forever.
    for (int n = 0; fixedAccumulator_ >= time_.fixedDeltaTime && time_.fixedDeltaTime > 0; ++n) {
        fixedAccumulator_ -= time_.fixedDeltaTime;
        // Eight steps run, for n from 0 to 7; a ninth that is due clears the accumulator instead.
        if (n >= kMaxFixedStepsPerFrame) {
            fixedAccumulator_ = 0;  // too far behind: drop the backlog rather than spiral
            break;
        }
        fixedUpdates_.forEach([&](Component* c) {
            guarded("fixedUpdate", [&] { c->fixedUpdate(); });
            // A component flagged as skipping this callback leaves the list, sparing the call in
            // later frames.
            if (c->skipsFixedUpdate_) fixedUpdates_.remove(c->fixedSlot_);
        });
        hooks_[static_cast<int>(FramePhase::Physics)].raise();
    }

    runStarts();
    updates_.forEach([&](Component* c) {
        guarded("update", [&] { c->update(); });
        if (c->skipsUpdate_) updates_.remove(c->updateSlot_);
    });
    routines_.resumeFrameWaits(clock);
    hooks_[static_cast<int>(FramePhase::Tweens)].raise();
    lateUpdates_.forEach([&](Component* c) {
        guarded("lateUpdate", [&] { c->lateUpdate(); });
        if (c->skipsLateUpdate_) lateUpdates_.remove(c->lateSlot_);
    });
    hooks_[static_cast<int>(FramePhase::Render)].raise();
    routines_.resumeEndOfFrame(clock);

    // Destroys requested by the callbacks below collect in the emptied queue and wait for the end
    // of the next frame.
    auto doomed = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (auto& ref : doomed) {
        Object* o = ref.get();
        // Covers objects already destroyed by an earlier entry, such as a parent or a duplicate
        // request.
        if (!o) continue;
        if (auto* g = dynamic_cast<GameObject*>(o)) destroyNow(*g);
        else if (auto* c = dynamic_cast<Component*>(o))
            destroyComponentNow(*c);
    }
    // Last, so the old scene's queued destroys are done before its remaining objects are unloaded
    // and the new scene is built.
    scenes_.activatePending();
}

}  // namespace engine
