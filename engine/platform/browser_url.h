#pragma once
// Which addresses may be handed to the system browser: absolute http and https URLs with a host.
#include <optional>
#include <string>
#include <string_view>

namespace engine::platform {

// The URL in normalised form, or nothing when it is malformed or of another scheme.
std::optional<std::string> browsableUrl(std::string_view url);

}  // namespace engine::platform
