#pragma once
// The picture catalogue of the source tree, read once per test program.
#include <fstream>
#include <nlohmann/json.hpp>

#include "content/demo/pictures/picture_catalogue.h"

namespace kittest {

inline const demo::pictures::PictureCatalogue& sourceCatalogue() {
    static const demo::pictures::PictureCatalogue read = [] {
        std::ifstream in(VIMO_TEST_CATALOGUE);
        return demo::pictures::PictureCatalogue::fromJson(nlohmann::json::parse(in));
    }();
    return read;
}

}  // namespace kittest
