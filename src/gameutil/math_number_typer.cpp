/*
 * Builds a whole number from key presses, with the digit pictures themselves as its storage. A key
 * changes one position and moves currentTypingIndex; the number is then read back from the
 * pictures into value and the caret follows. No key arrives before start has subscribed to the
 * keyboard.
 */
#include "src/gameutil/math_number_typer.h"

#include <cstdint>
#include <limits>

#include "engine/core/console_log.h"
#include "src/gameutil/blinker.h"
#include "src/gameutil/math_keyboard.h"
#include "src/visual/object_sequence.h"

namespace VimoUtils::MathUtil {

void MathNumberTyper::start() {
    if (MathKeyboard* board = keyboard.get()) {
        if (board->DivideKey || board->AddKey || board->SubKey || board->MultiplyKey)
            engine::ConsoleLog::warning(
                "MathNumberTyper only supports numbers and delete, but the assigned keyboard has other keys, those "
                "will "
                "be ignored!");
        // A mismatch is only logged: showCarret checks its index against the blinker list, so a
        // shorter list leaves the later positions without a caret.
        if (useBlinkers && carretBlinkers.size() != digits.size())
            engine::ConsoleLog::error("The number of digits and blinkers must mach!");
        listen(board->MathKeyPressed, [this](MathKeyType type, int keyValue, engine::GameObject* key) {
            Keyboard_MathKeyPressed(type, keyValue, key);
        });
    }
    showCarret();
}

void MathNumberTyper::Keyboard_MathKeyPressed(MathKeyType keyType, int keyValue, engine::GameObject* /*key*/) {
    if (!canType) return;
    if (keyType == MathKeyType::NUMBER) {
        if (currentTypingIndex < positionCount()) {
            setPosition(currentTypingIndex, keyValue);
            ++currentTypingIndex;
        }
    } else if (keyType == MathKeyType::DELETE) {
        // The index stands one past the last digit, so it steps back before emptying: after 4 and
        // 2 it goes from 2 to 1 and clears the 2. At 0 it stays.
        if (currentTypingIndex > 0) --currentTypingIndex;
        setPosition(currentTypingIndex, NoValueIndex);
    }
    value = computeValue();
    showCarret();
}

void MathNumberTyper::Clear() {
    for (int i = 0; i < positionCount(); ++i) setPosition(i, NoValueIndex);
    currentTypingIndex = 0;
    value = computeValue();
}

// Changing canType does not refresh the carets by itself, so call this afterwards.
void MathNumberTyper::showCarret() {
    if (!useBlinkers) return;
    for (auto& blinker : carretBlinkers)
        if (blinker) blinker->blink = false;
    // A caret says where the next digit goes: none while typing is closed.
    if (canType && currentTypingIndex >= 0 && currentTypingIndex < static_cast<int>(carretBlinkers.size()))
        if (Blinker* current = carretBlinkers[static_cast<std::size_t>(currentTypingIndex)].get())
            current->blink = true;
}

void MathNumberTyper::setPosition(int index, int child) {
    if (index < 0 || index >= positionCount()) return;
    if (Visual::ObjectSequence* digit = digits[static_cast<std::size_t>(index)].get())
        digit->setCurrentChildIndex(child);
}

// Walks from the right, so the first filled position found becomes the units. Pictures 1, 2, empty
// give 2 * 1 + 1 * 10 = 12. An empty position left of a filled one counts as 0 but still takes a
// place.
int MathNumberTyper::computeValue() const {
    std::int64_t total = 0;
    std::int64_t place = 1;
    bool started = false;
    for (int i = positionCount() - 1; i >= 0; --i) {
        const Visual::ObjectSequence* digit = digits[static_cast<std::size_t>(i)].get();
        const int shown = digit ? static_cast<int>(digit->CurrentChildIndex()) : NoValueIndex;
        const bool empty = shown == NoValueIndex;
        if (empty && !started) continue;
        started = true;
        if (!empty) total += shown * place;
        // More positions than an int holds digits: the value stops growing instead of wrapping.
        if (total > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
        // The place stops at 10^10, which keeps the 64-bit sum from overflowing on long rows,
        // while a further non-zero digit still exceeds the int limit.
        if (place <= std::numeric_limits<int>::max()) place *= 10;
    }
    return static_cast<int>(total);
}

void MathNumberTyper::remapReferences(const engine::ReferenceMap& map) {
    map.remap(keyboard);
    for (auto& blinker : carretBlinkers) map.remap(blinker);
    for (auto& digit : digits) map.remap(digit);
}

}  // namespace VimoUtils::MathUtil
