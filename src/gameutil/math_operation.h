#pragma once
// The four operations of an arithmetic exercise; the values are part of the contract.
#include <string>

namespace VimoUtils::MathUtil {

enum class MathOperation { ADDITION = 0, SUBTRACTION = 1, MULTIPLICATION = 2, DIVISION = 3 };

// "+", "-", "*" or "/"; any other value gives "".
std::string symbolOf(MathOperation operation);

}  // namespace VimoUtils::MathUtil
