#pragma once
// What a key of the on-screen keypad stands for; the values are part of the contract.

namespace VimoUtils::MathUtil {

enum class MathKeyType { DELETE = 0, ADD = 1, SUBTRACT = 2, MULTIPLY = 3, DIVIDE = 4, NUMBER = 5, EQUAL = 6 };

}  // namespace VimoUtils::MathUtil
