/*
 * Pins down how an event treats its handlers: removal by member or by token, changes made from
 * inside a raise, and handlers tied to an owner's lifetime.
 */
#include "engine/core/event.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

struct Listener {
    std::vector<int> got;
    void onValue(int v) { got.push_back(v); }
};

TEST(Event, RaiseWithoutHandlersDoesNothing) {
    engine::Event<int> ev;
    ev.raise(1);
    EXPECT_TRUE(ev.empty());
}

TEST(Event, AddAndRemoveByMemberAndToken) {
    engine::Event<int> ev;
    Listener l;
    std::vector<int> free;
    ev.add(&l, &Listener::onValue);
    auto token = ev.add([&](int v) { free.push_back(v); });
    ev.raise(1);
    ev.remove(&l, &Listener::onValue);
    ev.raise(2);
    ev.remove(token);
    ev.raise(3);
    EXPECT_EQ(l.got, std::vector<int>{1});
    EXPECT_EQ(free, (std::vector<int>{1, 2}));
}

TEST(Event, ChangesDuringRaiseApplyFromTheNextRaise) {
    engine::Event<> ev;
    int added = 0, second = 0;
    // Declared ahead of the handlers and captured by reference, since the first handler is added
    // before the second one's token exists.
    engine::EventToken secondToken = 0;
    ev.add([&] {
        ev.add([&] { ++added; });
        ev.remove(secondToken);  // removed during the raise: not called in this raise
    });
    secondToken = ev.add([&] { ++second; });
    ev.raise();
    EXPECT_EQ(added, 0);
    EXPECT_EQ(second, 0);
    ev.raise();
    // The second raise adds one more handler, which again has to wait, so the count is 1 and not
    // 2.
    EXPECT_EQ(added, 1);
}

TEST(Event, GuardedHandlerStopsWhenOwnerExpires) {
    engine::Event<> ev;
    int calls = 0;
    auto owner = std::make_shared<int>(0);
    ev.add(std::weak_ptr<const void>(owner), [&] { ++calls; });
    ev.raise();
    owner.reset();
    ev.raise();
    EXPECT_EQ(calls, 1);
    // The raise after the owner's end also dropped the handler.
    EXPECT_TRUE(ev.empty());
}

}  // namespace
