#pragma once
// One calculation with one operation (12+7=19): it prints itself, reads a typed one back and tells
// where a written addition carries or a written subtraction borrows ("trecere").
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "src/gameutil/math_operation.h"

namespace VimoUtils::MathUtil {

class SimpleCalc {
public:
    enum class ParseResult {
        SUCCES = 0,
        INVALID_CHAR = 1,
        TO_MANY_OPERATIONS = 2,
        NO_OPERATION = 3,
        NO_EQUAL = 4,
        EMPTY_TERM = 5,
        INVALID_TERM = 6,
        WRONG_RESULT = 7,
        CALC_CREATE_FAILD = 8,
    };

    // Stores the values unchecked; use Create to refuse what cannot be a calculation.
    SimpleCalc(int firstTerm, int secondTerm, MathOperation operation);

    // Refuses a division by 0 or one that leaves a remainder, and a result that does not fit an int.
    static bool Create(int firstTerm, int secondTerm, MathOperation operation, std::optional<SimpleCalc>& calc);
    // Reads "12+7=19" (":" and "x" stand for "/" and "*"); `value` is set only on SUCCES.
    static ParseResult FromString(std::string_view val, std::optional<SimpleCalc>& value);

    // Computed in 64 bits so no pair of ints overflows. Throws InvalidOperationException for a
    // division by zero, which only the unchecked constructor lets through.
    std::int64_t getResult() const;
    std::string ToString() const { return ToString(false); }
    // reverse: the two terms swapped, the result kept (7+12=19).
    std::string ToString(bool reverse) const;

    // For addition and subtraction: whether any digit column passes a carry or borrow to the next;
    // foundSpots holds that per column, most significant first. Multiplication and division are not
    // checked: true with no spots.
    bool HasTrecere(std::vector<bool>& foundSpots) const;
    static bool AdditionTrecereCheck(const std::vector<int>& first, const std::vector<int>& second,
                                     std::vector<bool>& foundSpots);
    static bool SubtractionTrecereCheck(const std::vector<int>& first, const std::vector<int>& second,
                                        std::vector<bool>& foundSpots);
    // Inserts leading zeros up to the length.
    static void PadList(std::vector<int>& listToPad, std::size_t lengthToPadTo);
    // The decimal digits, most significant first; 0 and negative numbers give none.
    static std::vector<int> GetIntArray(int num);

    int FirstTerm() const { return firstTerm; }
    int SecondTerm() const { return secondTerm; }

    // Equal when the printed forms are.
    bool Equals(const SimpleCalc& other) const { return ToString() == other.ToString(); }
    bool operator==(const SimpleCalc& other) const { return Equals(other); }
    std::size_t GetHashCode() const;

    MathOperation operation;
    int firstTerm;
    int secondTerm;
};

}  // namespace VimoUtils::MathUtil
