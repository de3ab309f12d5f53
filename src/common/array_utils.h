#pragma once
// Array helpers: a shuffle that can be replayed on a second array, comparisons, joining to text.
#include <algorithm>
#include <concepts>
#include <iterator>
#include <optional>
#include <ranges>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/console_log.h"
#include "engine/core/random.h"
#include "src/common/exceptions.h"

namespace VimoUtils::Common {

template <typename R>
concept ShuffleableRange = std::ranges::random_access_range<R> && std::ranges::sized_range<R>;

class ArrayUtils {
public:
    // Swap targets of the last shuffle, one per position. Empty until something was shuffled;
    // shared by every caller, so a replay must follow its own shuffle.
    inline static std::optional<std::vector<int>> lastOrder;

    template <ShuffleableRange R>
    static void randomize(R& array) {
        shuffle(array);
    }
    template <ShuffleableRange R>
    static void randomizeList(R& list) {
        shuffle(list);
    }

    template <ShuffleableRange R>
    static void randomizeSameOrder(R& array) {
        replay(array, "You need to use randomize first to use randomizeSameOrder!",
               "The given array needs to be same length as previously randomized array!");
    }
    template <ShuffleableRange R>
    static void randomizeListSameOrder(R& list) {
        replay(list, "You need to use randomize first to use randomizeListSameOrder!",
               "The given list needs to be same length as previously randomized list!");
    }

    // Equal lengths and every element of array1 found somewhere in array2; order and repeats ignored,
    // so the test is deliberately one-sided.
    template <std::ranges::sized_range A, std::ranges::sized_range B>
    static bool compareArrays(const A& array1, const B& array2) {
        if (std::ranges::size(array1) != std::ranges::size(array2)) return false;
        return std::ranges::all_of(array1, [&](const auto& e) { return contains(array2, e); });
    }

    template <std::ranges::sized_range A, std::ranges::sized_range B>
    static bool compareOrderedArrays(const A& array1, const B& array2) {
        return std::ranges::size(array1) == std::ranges::size(array2) && std::ranges::equal(array1, array2);
    }

    // The elements of array1, in order and with repeats, that occur in array2.
    template <std::ranges::input_range A, std::ranges::forward_range B>
    static std::vector<std::ranges::range_value_t<A>> getCommonElements(const A& array1, const B& array2) {
        std::vector<std::ranges::range_value_t<A>> common;
        for (const auto& e : array1)
            if (contains(array2, e)) common.push_back(e);
        return common;
    }

    template <std::ranges::forward_range R>
    static bool hasDuplicates(const R& array) {
        for (auto i = std::ranges::begin(array); i != std::ranges::end(array); ++i)
            if (std::find(std::next(i), std::ranges::end(array), *i) != std::ranges::end(array)) return true;
        return false;
    }

    template <std::ranges::input_range A, std::ranges::input_range B>
    static std::vector<std::ranges::range_value_t<A>> Concat(const A& array1, const B& array2) {
        std::vector<std::ranges::range_value_t<A>> joined(std::ranges::begin(array1), std::ranges::end(array1));
        joined.insert(joined.end(), std::ranges::begin(array2), std::ranges::end(array2));
        return joined;
    }

    template <std::ranges::input_range R>
    static std::string ArrayToString(const R& array, std::string_view separator = ",") {
        std::string text;
        bool first = true;
        for (const auto& e : array) {
            if (!first) text += separator;
            first = false;
            text += toText(e);
        }
        return text;
    }

    template <std::ranges::input_range R>
    static void printArray(const R& array) {
        engine::ConsoleLog::log(ArrayToString(array));
    }
    template <std::ranges::input_range R>
    static void printList(const R& list) {
        engine::ConsoleLog::log(ArrayToString(list));
    }

private:
    // Swaps every position with a uniformly drawn one (any position, not Fisher-Yates): the recorded
    // targets are what lets a second array be put into the same order.
    template <ShuffleableRange R>
    static void shuffle(R& range) {
        const int n = static_cast<int>(std::ranges::size(range));
        std::vector<int> order(static_cast<std::size_t>(n));
        auto first = std::ranges::begin(range);
        for (int i = 0; i < n; ++i) {
            const int j = engine::Random::range(0, n);
            order[static_cast<std::size_t>(i)] = j;
            std::ranges::iter_swap(first + i, first + j);
        }
        lastOrder = std::move(order);
    }

    template <ShuffleableRange R>
    static void replay(R& range, const char* neverShuffledMessage, const char* wrongLengthMessage) {
        if (!lastOrder) throw InvalidOperationException(neverShuffledMessage);
        if (std::ranges::size(range) != lastOrder->size()) throw ArgumentException(wrongLengthMessage);
        auto first = std::ranges::begin(range);
        for (std::size_t i = 0; i < lastOrder->size(); ++i)
            std::ranges::iter_swap(first + static_cast<std::ptrdiff_t>(i), first + (*lastOrder)[i]);
    }

    template <std::ranges::forward_range R, typename T>
    static bool contains(const R& range, const T& value) {
        return std::find(std::ranges::begin(range), std::ranges::end(range), value) != std::ranges::end(range);
    }

    template <typename T>
    static std::string toText(const T& value) {
        if constexpr (std::convertible_to<const T&, std::string_view>) {
            return std::string(std::string_view(value));
        } else {
            std::ostringstream out;
            out << std::boolalpha << value;
            return out.str();
        }
    }
};

}  // namespace VimoUtils::Common
