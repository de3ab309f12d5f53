/*
 * Tests a sequence that keeps one of its children active and reports index changes through an
 * event. The fixture builds a sequence whose children are all on and records each reported index
 * in a list. The tests then cover the first frame, later assignments, a random start, the
 * components saved beside the children and the mouse handler that passes the sequence on.
 */
#include "src/visual/object_sequence.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/backend/null/headless_runner.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider2d.h"
#include "src/visual/sequence_mouse_event.h"
#include "tests/support/log_capture.h"

namespace {

using engine::LogKind;
using VimoUtils::Visual::ObjectSequence;

class ObjectSequenceTest : public ::testing::Test {
protected:
    // A sequence of `count` children, all active (as content often leaves them).
    ObjectSequence& sequence(int count, std::uint32_t start = 0, bool startRandom = false) {
        auto& go = world.createObject("seq");
        // The object stays inactive until its children, start index and flags are in place.
        go.setActive(false);
        auto& seq = go.addComponent<ObjectSequence>();
        for (int i = 0; i < count; ++i)
            seq.children.emplace_back(&world.createObject("child" + std::to_string(i), &go.transform()));
        seq.startRandom = startRandom;
        seq.setCurrentChildIndex(start);
        // Added after the start index is set, because every assignment raises the event and this
        // one would otherwise be the first entry in the list.
        seq.CurrentChildChanged.add([this](ObjectSequence*, std::uint32_t index) { changes.push_back(index); });
        // Setting the index has already touched the children, so they are all switched on again to
        // give the first frame something to hide.
        for (auto& c : seq.children) c->setActive(true);
        go.setActive(true);
        return seq;
    }
    // Reads the flag of each child itself, so the result does not depend on whether the parent is
    // active.
    static std::vector<int> activeChildren(const ObjectSequence& seq) {
        std::vector<int> out;
        for (std::size_t i = 0; i < seq.children.size(); ++i)
            if (seq.children[i]->activeSelf()) out.push_back(static_cast<int>(i));
        return out;
    }

    vimo_test::LogCapture log{vimo_test::LogCapture::OwnThread};
    engine::World world;
    engine::HeadlessRunner runner{world};
    std::vector<std::uint32_t> changes;
};

TEST_F(ObjectSequenceTest, FirstFrameLeavesOnlyTheStartChildShown) {
    auto& seq = sequence(3, 1);
    EXPECT_EQ(activeChildren(seq).size(), 3u) << "content left all children on";
    runner.step();
    EXPECT_EQ(activeChildren(seq), std::vector<int>{1});
    EXPECT_EQ(seq.CurrentChild(), seq.children[1].get());
    EXPECT_TRUE(changes.empty()) << "the start renders without an event";
}

TEST_F(ObjectSequenceTest, EveryAssignmentRaisesTheEventAndOutOfRangeIsClamped) {
    auto& seq = sequence(5, 2);
    runner.step();
    // Assigning the index it already has still raises the event, which is the first 2 in the list
    // below.
    seq.setCurrentChildIndex(2);
    EXPECT_EQ(activeChildren(seq), std::vector<int>{2});
    seq.setCurrentChildIndex(7);
    EXPECT_EQ(activeChildren(seq), std::vector<int>{4});
    EXPECT_TRUE(log.has(LogKind::Warning, "Cannot set current sprite index to 7, using 4 instead!"));
    // The index is unsigned, so -1 arrives as 4294967295 and is clamped to the last child like any
    // other value that is too large.
    seq.setCurrentChildIndex(-1);
    EXPECT_TRUE(log.has(LogKind::Warning, "Cannot set current sprite index to 4294967295, using 4 instead!"));
    // Clamped assignments report the index really used: 7 and -1 both appear as 4. The silent
    // first frame adds nothing.
    EXPECT_EQ(changes, (std::vector<std::uint32_t>{2, 4, 4}));
    EXPECT_EQ(seq.CurrentChildIndex(), 4u);
}

TEST_F(ObjectSequenceTest, RandomStartDrawsFromTheSourceAndRaisesTheEvent) {
    auto random = std::make_unique<engine::ScriptedRandomSource>();
    // The drawn index 2 differs from the start index 0, so the result can only come from the
    // random source.
    random->pushInt(2);
    engine::Random::setSource(std::move(random));
    auto& seq = sequence(4, 0, true);
    runner.step();
    // The source is shared by the whole process, so the scripted one is removed before later tests
    // can draw from it.
    engine::Random::setSource(nullptr);
    EXPECT_EQ(activeChildren(seq), std::vector<int>{2});
    // Unlike a fixed start, a random one does raise the event.
    EXPECT_EQ(changes, std::vector<std::uint32_t>{2});
}

TEST_F(ObjectSequenceTest, SavedComponentsByIndexAndType) {
    auto& seq = sequence(2, 1);
    auto& collider = seq.children[0]->addComponent<engine::BoxCollider2D>();
    auto& nested = seq.children[1]->addComponent<ObjectSequence>();
    // The slots are matched by index with the children: the current child is 1, so the current
    // saved component is the second entry.
    seq.SavedComponents = {engine::Ref<engine::Component>(&collider), engine::Ref<engine::Component>(&nested)};
    EXPECT_EQ(seq.GetSavedComponentAt<engine::BoxCollider2D>(0), &collider);
    EXPECT_EQ(seq.GetCurrentSavedComponent<ObjectSequence>(), &nested);
    // Index 9 is clamped to the last of two slots, 1, with a warning.
    EXPECT_EQ(seq.GetSavedComponentAt<ObjectSequence>(9), &nested);
    EXPECT_TRUE(log.has(LogKind::Warning, "Cannot get saved compoment 9, using 1 instead!"));
    // Slot 1 holds an ObjectSequence, so asking for a collider gives null and an error and not a
    // wrongly typed pointer.
    EXPECT_EQ(seq.GetSavedComponentAt<engine::BoxCollider2D>(1), nullptr);
    EXPECT_TRUE(log.has(LogKind::Error, "Type missmatch, returning null"));
}

TEST_F(ObjectSequenceTest, PointerHandlersReceiveTheSequence) {
    auto& seq = sequence(2);
    seq.gameObject().addComponent<engine::BoxCollider2D>();
    auto& pointer = seq.gameObject().addComponent<VimoUtils::Events::SequenceMouseEvent>();
    ObjectSequence* received = nullptr;
    pointer.MouseEvent.add([&](ObjectSequence* target, VimoUtils::Events::MouseEventType) { received = target; });
    // The event is dispatched directly, so no frame or pointer position is involved.
    pointer.dispatchMouse(VimoUtils::Events::MouseEventType::CLICK);
    EXPECT_EQ(received, &seq);
}

}  // namespace
