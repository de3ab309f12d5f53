#pragma once
// A stored copy that was read but refused, with the reason the read-failure warning names.
#include <string>
#include <string_view>

#include "src/common/exceptions.h"

namespace VimoUtils::Data {

enum class CopyRefusal { Empty, NotBase64, WrongPadding, NotJson, NotAnObject, TooDeep };

// "empty", "not Base64", "wrong padding", "not JSON", "not an object", "nested too deeply".
std::string_view refusalText(CopyRefusal refusal);

class RefusedCopyException : public FormatException {
public:
    RefusedCopyException(CopyRefusal refusal, const std::string& message)
        : FormatException(message), refusal_(refusal) {}
    CopyRefusal refusal() const noexcept { return refusal_; }

private:
    CopyRefusal refusal_;
};

}  // namespace VimoUtils::Data
