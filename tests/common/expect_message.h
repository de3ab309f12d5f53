#pragma once
// Checks that a call throws E with exactly the given message.
#include <gtest/gtest.h>

#include <string>

template <typename E, typename F>
void expectThrowsWithMessage(F&& call, const std::string& message) {
    try {
        call();
        ADD_FAILURE() << "nothing thrown, expected: " << message;
    } catch (const E& e) {
        EXPECT_EQ(e.what(), message);
    }
}
