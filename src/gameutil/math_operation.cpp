/*
 * Maps an arithmetic operation to its sign; the return after the switch catches values cast from
 * outside the named ones.
 */
#include "src/gameutil/math_operation.h"

namespace VimoUtils::MathUtil {

std::string symbolOf(MathOperation operation) {
    switch (operation) {
        case MathOperation::ADDITION: return "+";
        case MathOperation::SUBTRACTION: return "-";
        case MathOperation::MULTIPLICATION: return "*";
        case MathOperation::DIVISION: return "/";
    }
    return "";
}

}  // namespace VimoUtils::MathUtil
