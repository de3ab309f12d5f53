/*
 * Builds, prints and parses single calculations, and finds the columns where a written addition
 * carries or a subtraction borrows. Create and FromString both empty their output first, and
 * FromString ends in Create, so a parsed calculation passes the same checks as a built one.
 * HasTrecere splits the terms into digits, pads them to equal length and hands them to the check
 * for its operation.
 */
#include "src/gameutil/simple_calc.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <limits>

#include "engine/core/console_log.h"
#include "src/common/exceptions.h"

namespace VimoUtils::MathUtil {

namespace {

// The order must match the values of MathOperation, because FromString casts a position in this
// string to the enum.
constexpr std::string_view kOperators = "+-*/";

bool fitsInt(std::int64_t v) { return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max(); }

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// A whole part must be an int; anything left over (a second "=") or a value out of range is not.
std::optional<int> parseTerm(std::string_view text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

SimpleCalc::SimpleCalc(int firstTerm, int secondTerm, MathOperation operation)
    : operation(operation), firstTerm(firstTerm), secondTerm(secondTerm) {}

bool SimpleCalc::Create(int firstTerm, int secondTerm, MathOperation operation, std::optional<SimpleCalc>& calc) {
    calc.reset();
    // Zero is tested first because a remainder by it is undefined. The 64-bit divisor keeps the
    // smallest int with -1 from overflowing here; fitsInt then refuses that quotient.
    if (operation == MathOperation::DIVISION && (secondTerm == 0 || firstTerm % std::int64_t{secondTerm} != 0))
        return false;
    SimpleCalc candidate(firstTerm, secondTerm, operation);
    if (!fitsInt(candidate.getResult())) return false;
    calc = candidate;
    return true;
}

std::int64_t SimpleCalc::getResult() const {
    const std::int64_t a = firstTerm;
    const std::int64_t b = secondTerm;
    switch (operation) {
        case MathOperation::ADDITION: return a + b;
        case MathOperation::SUBTRACTION: return a - b;
        case MathOperation::MULTIPLICATION: return a * b;
        case MathOperation::DIVISION:
            if (b == 0) throw InvalidOperationException("Attempted to divide by zero.");
            return a / b;
    }
    return 0;
}

std::string SimpleCalc::ToString(bool reverse) const {
    const int left = reverse ? secondTerm : firstTerm;
    const int right = reverse ? firstTerm : secondTerm;
    // The result is computed in the stored order even when the terms are swapped, so a subtraction
    // of 4 from 9 printed in reverse shows 4 first and still ends in 5.
    return std::to_string(left) + symbolOf(operation) + std::to_string(right) + "=" + std::to_string(getResult());
}

std::vector<int> SimpleCalc::GetIntArray(int num) {
    std::vector<int> digits;
    // Digits come out units first and are turned round afterwards: 305 gives 5, 0, 3 and then 3,
    // 0, 5.
    for (; num > 0; num /= 10) digits.push_back(num % 10);
    std::reverse(digits.begin(), digits.end());
    return digits;
}

void SimpleCalc::PadList(std::vector<int>& listToPad, std::size_t lengthToPadTo) {
    // Zeros go to the front so that the units stay aligned: 7 beside 125 becomes 0, 0, 7.
    if (listToPad.size() < lengthToPadTo) listToPad.insert(listToPad.begin(), lengthToPadTo - listToPad.size(), 0);
}

bool SimpleCalc::AdditionTrecereCheck(const std::vector<int>& first, const std::vector<int>& second,
                                      std::vector<bool>& foundSpots) {
    foundSpots.assign(first.size(), false);
    bool carry = false;
    bool any = false;
    // Works from the units leftwards, since each carry feeds the next column. For 57 and 68, 7+8
    // is 15 and carries, then 5+6+1 is 12 and carries, so both spots are true. The index is tested
    // before it is lowered, so an empty list is skipped. second needs at least as many digits as
    // first.
    for (std::size_t i = first.size(); i-- > 0;) {
        carry = first[i] + second[i] + (carry ? 1 : 0) > 9;
        foundSpots[i] = carry;
        any = any || carry;
    }
    return any;
}

bool SimpleCalc::SubtractionTrecereCheck(const std::vector<int>& first, const std::vector<int>& second,
                                         std::vector<bool>& foundSpots) {
    foundSpots.assign(first.size(), false);
    bool borrow = false;
    bool any = false;
    for (std::size_t i = first.size(); i-- > 0;) {
        // A borrow made by the column to the right takes one off this digit first. For 52 and 38,
        // 2-8 is below 0 and borrows, then 5-1-3 is 1 and does not, so the spots are false, true.
        borrow = first[i] - (borrow ? 1 : 0) - second[i] < 0;
        foundSpots[i] = borrow;
        any = any || borrow;
    }
    return any;
}

bool SimpleCalc::HasTrecere(std::vector<bool>& foundSpots) const {
    foundSpots.clear();
    if (operation == MathOperation::MULTIPLICATION || operation == MathOperation::DIVISION) {
        engine::ConsoleLog::warning("trecere check not supported for division and multiplication.");
        return true;
    }
    std::vector<int> first = GetIntArray(firstTerm);
    std::vector<int> second = GetIntArray(secondTerm);
    const std::size_t length = std::max(first.size(), second.size());
    PadList(first, length);
    PadList(second, length);
    return operation == MathOperation::ADDITION ? AdditionTrecereCheck(first, second, foundSpots)
                                                : SubtractionTrecereCheck(first, second, foundSpots);
}

std::size_t SimpleCalc::GetHashCode() const {
    std::size_t h = std::hash<int>{}(static_cast<int>(operation));
    // Multiplying between terms makes their order count, in line with Equals, to which 12+7 and
    // 7+12 differ.
    for (int term : {firstTerm, secondTerm}) h = h * 31 + std::hash<int>{}(term);
    return h;
}

SimpleCalc::ParseResult SimpleCalc::FromString(std::string_view val, std::optional<SimpleCalc>& value) {
    value.reset();
    std::string text(val);
    std::replace(text.begin(), text.end(), ':', '/');
    std::replace(text.begin(), text.end(), 'x', '*');

    std::size_t operatorAt = std::string::npos;
    bool hasEqual = false;
    // The whole text is classified before any number is read, and the first bad character or
    // second operator decides the error. A minus sign counts as an operator, so negative numbers
    // cannot be typed: "3-5=-2" gives TO_MANY_OPERATIONS.
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') continue;
        if (c == '=') {
            hasEqual = true;
        } else if (kOperators.find(c) != std::string_view::npos) {
            if (operatorAt != std::string::npos) return ParseResult::TO_MANY_OPERATIONS;
            operatorAt = i;
        } else {
            return ParseResult::INVALID_CHAR;
        }
    }
    if (operatorAt == std::string::npos) return ParseResult::NO_OPERATION;
    if (!hasEqual) return ParseResult::NO_EQUAL;

    // The operator must stand left of the first "=": "3=4+7" has no second term before its result.
    const std::string_view all(text);
    const std::size_t equalAt = all.find('=');
    const std::string_view left = all.substr(0, equalAt);
    // "12+7=19" has operatorAt 2 and equalAt 4, which gives 12, 7 and 19. In "3=4+7" operatorAt 3
    // lies past equalAt 1, so second is empty and EMPTY_TERM follows.
    const std::string_view first = trimmed(left.substr(0, std::min(operatorAt, left.size())));
    const std::string_view second = operatorAt < equalAt ? trimmed(left.substr(operatorAt + 1)) : std::string_view{};
    const std::string_view result = trimmed(all.substr(equalAt + 1));
    if (first.empty() || second.empty() || result.empty()) return ParseResult::EMPTY_TERM;

    const std::optional<int> firstTerm = parseTerm(first);
    const std::optional<int> secondTerm = parseTerm(second);
    const std::optional<int> resultValue = parseTerm(result);
    if (!firstTerm || !secondTerm || !resultValue) return ParseResult::INVALID_TERM;

    const auto operation = static_cast<MathOperation>(kOperators.find(text[operatorAt]));
    std::optional<SimpleCalc> calc;
    if (!Create(*firstTerm, *secondTerm, operation, calc)) return ParseResult::CALC_CREATE_FAILD;
    // The typed result is compared last, so "7/2=3" is reported as CALC_CREATE_FAILD and not as
    // WRONG_RESULT.
    if (calc->getResult() != *resultValue) return ParseResult::WRONG_RESULT;
    value = calc;
    return ParseResult::SUCCES;
}

}  // namespace VimoUtils::MathUtil
