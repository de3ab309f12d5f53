/*
 * Wraps a vector behind signed int sizes and indexes and turns bad ones into exceptions. Both
 * operator[] go through checkedIndex, while iteration and direct use of the public vector bypass
 * it.
 */
#pragma once
// A fixed-length array wrapper; nested in another array it gives the editor-set rows of a grid
// or a chapter's actions.
#include <string>
#include <vector>

#include "src/common/exceptions.h"

namespace VimoUtils::Common {

template <typename T>
class MultiDimensionalArray {
public:
    // Resizing this changes Length() at once, since the length is not stored separately.
    std::vector<T> elements;

    MultiDimensionalArray() = default;
    // Elements are value-initialised, so a size of 3 with int gives three zeros.
    explicit MultiDimensionalArray(int size) : elements(checkedSize(size)) {}
    virtual ~MultiDimensionalArray() = default;
    MultiDimensionalArray(const MultiDimensionalArray&) = default;
    MultiDimensionalArray& operator=(const MultiDimensionalArray&) = default;
    // The declared virtual destructor suppresses the implicit moves, so they are requested here.
    MultiDimensionalArray(MultiDimensionalArray&&) noexcept = default;
    MultiDimensionalArray& operator=(MultiDimensionalArray&&) noexcept = default;

    int Length() const { return static_cast<int>(elements.size()); }

    // decltype(auto) passes on what the vector returns, including the proxy object for bool. In a
    // nested array, a[1][2] checks both indexes.
    decltype(auto) operator[](int index) { return elements[checkedIndex(index)]; }
    decltype(auto) operator[](int index) const { return elements[checkedIndex(index)]; }

    auto begin() { return elements.begin(); }
    auto end() { return elements.end(); }
    auto begin() const { return elements.begin(); }
    auto end() const { return elements.end(); }

private:
    static constexpr const char* kOutOfBounds = "Index was outside the bounds of the array.";

    static std::size_t checkedSize(int size) {
        if (size < 0) throw ArgumentException("Array size can not be negative.", "size");
        return static_cast<std::size_t>(size);
    }

    std::size_t checkedIndex(int index) const {
        // Negative values must be refused before the cast, which would make them huge; length 3
        // accepts 0 to 2.
        if (index < 0 || index >= Length())
            throw IndexOutOfRangeException(std::string(kOutOfBounds) + " (" + std::to_string(index) + ")");
        return static_cast<std::size_t>(index);
    }
};

}  // namespace VimoUtils::Common
