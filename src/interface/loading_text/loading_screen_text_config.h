#pragma once
// How the loading screen's text line looks, read from the text resource "loadingScreenTextConfig".
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/render/text_anchor.h"

namespace VimoUtils::Interface {

struct LoadingScreenTextConfig {
    static constexpr const char* RESOURCE_NAME = "loadingScreenTextConfig";

    // The resource, or the built-in defaults (logged as JSON) when there is none.
    static LoadingScreenTextConfig GetConfig();
    static LoadingScreenTextConfig Defaults();
    // Keys missing from the object keep zero values; an unknown alignment falls back to centre.
    static LoadingScreenTextConfig FromJson(const nlohmann::json& json);
    nlohmann::json ToJson() const;

    engine::TextAnchor GetAlignment() const { return _alignment; }

    std::string Text;
    engine::Vec3 Position;
    int FontSize = 0;
    float Width = 0;
    float Height = 0;
    engine::Color TextColor{0, 0, 0, 0};
    int SortingOrder = 0;
    std::string TextAlignment;

private:
    // Sets the parsed alignment, repairing TextAlignment when it names none.
    void parseAlignment();

    engine::TextAnchor _alignment = engine::TextAnchor::MiddleCenter;
};

}  // namespace VimoUtils::Interface
