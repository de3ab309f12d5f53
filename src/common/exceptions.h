#pragma once
// The system's exception family. Programming errors (bad argument, wrong call order, missing reference)
// are thrown with fixed English messages; what() is exactly that message.
#include <stdexcept>
#include <string>
#include <utility>

namespace VimoUtils {

class ArgumentException : public std::invalid_argument {
public:
    explicit ArgumentException(const std::string& message, std::string paramName = {})
        : std::invalid_argument(message), paramName_(std::move(paramName)) {}
    // The offending parameter's name; empty when the thrower did not give one.
    const std::string& paramName() const noexcept { return paramName_; }

private:
    std::string paramName_;
};

class ArgumentNullException : public ArgumentException {
public:
    using ArgumentException::ArgumentException;
};

// Text that does not have the expected form (numbers, resolutions, Base64).
class FormatException : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// Cipher text that does not decrypt with the key (its final block's padding is wrong).
class CryptographicException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class IOException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A call made in the wrong state or order.
class InvalidOperationException : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class IndexOutOfRangeException : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

}  // namespace VimoUtils
