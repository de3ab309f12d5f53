/*
 * Shows an integer by splitting it into decimal digits and switching the digit sequence at each
 * position to the matching child. The per-frame update hands a changed currentNumber to setNumber,
 * which lets refuse check the value before it draws. oldCurrentNumber holds the last drawn value
 * and refusedNumber the last rejected one; together they keep update idle until something changes.
 */
#include "src/visual/object_sequence_number_display.h"

#include <string>

#include "src/common/logging/vimo_logger.h"

namespace VimoUtils::Visual {

using Common::Logging::VIMOLogger;

void ObjectSequenceNumberDisplay::update() {
    if (numbers.empty()) return;
    const bool changed = currentNumber != oldCurrentNumber && refusedNumber != currentNumber;
    if (!changed && !reDraw) return;
    setNumber(currentNumber);
    reDraw = false;
}

void ObjectSequenceNumberDisplay::setNumber(int number) {
    if (number == currentNumber && number == oldCurrentNumber && !reDraw) return;
    if (refuse(number)) {
        refusedNumber = number;
        return;
    }
    refusedNumber.reset();
    std::string digits = std::to_string(number);
    // refuse has made sure that the digits fit, so this subtraction cannot wrap below zero. With
    // three positions, 42 becomes "042".
    digits.insert(0, numbers.size() - digits.size(), '0');

    // Positions hidden by an earlier number must come back before the leading zeros of this one
    // are hidden.
    for (const auto& position : numbers)
        if (position) position->gameObject().setActive(true);
    bool met = false;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        ObjectSequence* position = numbers[i].get();
        if (!position) continue;
        const int digit = digits[i] - '0';
        if (digit != 0 || met || !AutoHideZero) met = true;
        else
            position->gameObject().setActive(false);  // a hidden leading zero
        position->setCurrentChildIndex(childIndexOf(digit));
    }
    // With AutoHideZero the loop hides every position for the number 0, so the last one is shown
    // again.
    if (!met && !numbers.empty() && numbers.back()) {
        numbers.back()->setCurrentChildIndex(childIndexOf(0));
        numbers.back()->gameObject().setActive(true);
    }
    currentNumber = number;
    oldCurrentNumber = number;
}

bool ObjectSequenceNumberDisplay::refuse(int number) const {
    if (number < 0) {
        VIMOLogger::LogWarning("Cannot display " + std::to_string(number) + ". Value must be positive.");
        return true;
    }
    const std::string digits = std::to_string(number);
    if (digits.size() > numbers.size()) {
        VIMOLogger::LogWarning("Cannot display " + digits +
                               ". Maximum amount of digits is: " + std::to_string(numbers.size()));
        return true;
    }
    return false;
}

// Digits below spritesStartFrom sit after the others (1..9 then 0), so the index wraps round.
std::uint32_t ObjectSequenceNumberDisplay::childIndexOf(int digit) const {
    // With spritesStartFrom at 1, digit 1 gives 0 and digit 0 gives (-1 + 10) % 10 = 9. Adding 10
    // is needed because % keeps the sign of a negative left side.
    return static_cast<std::uint32_t>(((digit - spritesStartFrom) % 10 + 10) % 10);
}

void ObjectSequenceNumberDisplay::remapReferences(const engine::ReferenceMap& map) {
    for (auto& position : numbers) map.remap(position);
}

}  // namespace VimoUtils::Visual
