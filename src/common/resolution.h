#pragma once
// A screen resolution in pixels, as the settings store it.
namespace VimoUtils::Common {

struct Resolution {
    int width = 0;
    int height = 0;
    constexpr bool operator==(const Resolution&) const = default;
};

}  // namespace VimoUtils::Common
