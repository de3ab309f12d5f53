/*
 * Builds the text line's settings from a JSON resource or, failing that, from built-in defaults.
 * GetConfig loads and parses the text and hands a JSON object to FromJson, which reads key by key
 * over zero values, so an unusable value costs only its own field. The alignment is kept twice, as
 * the name from the file and as the engine's anchor, and parseAlignment keeps the two in step.
 */
#include "src/interface/loading_text/loading_screen_text_config.h"

#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <type_traits>

#include "engine/core/world.h"
#include "engine/platform/platform_services.h"
#include "src/interface/loading_text/text_alignment_names.h"
#include "src/interface/log/interface_log.h"

namespace VimoUtils::Interface {

namespace {

using nlohmann::json;

// A value of the wrong type, or a number the field cannot hold, reads like a missing key.
template <class T>
void read(const json& object, const char* key, T& into) {
    // The target is left untouched when the key is unusable, so whatever the caller put there
    // beforehand is the fallback.
    auto it = object.find(key);
    if (it == object.end()) return;
    if constexpr (std::is_same_v<T, std::string>) {
        if (it->is_string()) into = it->template get<std::string>();
    } else {
        if (!it->is_number()) return;
        // Converting a number outside the field's range is undefined.
        const double value = it->template get<double>();
        // For an int field 3000000000 exceeds 2147483647 and is skipped, while 11.7 passes and is
        // cut to 11. lowest() is needed because min() of a float is its smallest positive value,
        // which would reject negative positions.
        if (value >= static_cast<double>(std::numeric_limits<T>::lowest()) &&
            value <= static_cast<double>(std::numeric_limits<T>::max()))
            into = static_cast<T>(value);
    }
}

// Components are read one by one: an object holding only "y" sets y and leaves x and z at their
// initial values.
engine::Vec3 readVector(const json& object, const char* key) {
    engine::Vec3 v;
    if (auto it = object.find(key); it != object.end() && it->is_object()) {
        read(*it, "x", v.x);
        read(*it, "y", v.y);
        read(*it, "z", v.z);
    }
    return v;
}

engine::Color readColor(const json& object, const char* key) {
    // A colour given without "a" therefore ends up with alpha 0, not 1.
    engine::Color c{0, 0, 0, 0};
    if (auto it = object.find(key); it != object.end() && it->is_object()) {
        read(*it, "r", c.r);
        read(*it, "g", c.g);
        read(*it, "b", c.b);
        read(*it, "a", c.a);
    }
    return c;
}

// Nothing when the platform is not set up or the resource does not exist.
std::optional<std::string> resourceText() {
    auto* platform = engine::World::current().findService<engine::platform::PlatformServices>();
    if (!platform || !platform->configured()) return std::nullopt;
    auto asset = platform->resources().loadText(LoadingScreenTextConfig::RESOURCE_NAME);
    if (!asset) return std::nullopt;
    return asset->text;
}

}  // namespace

LoadingScreenTextConfig LoadingScreenTextConfig::Defaults() {
    LoadingScreenTextConfig c;
    c.Text = "Vă rugăm să așteptați!\nSe verifică fișierele...";
    c.Position = {0, -3.5f, 0};
    c.FontSize = 11;
    c.Width = 16;
    c.Height = 2.5f;
    c.TextColor = {1, 1, 1, 1};
    c.SortingOrder = 5;
    c.TextAlignment = "Center";
    // Set by hand because parseAlignment does not run here; it must match the name on the line
    // above.
    c._alignment = engine::TextAnchor::MiddleCenter;
    return c;
}

LoadingScreenTextConfig LoadingScreenTextConfig::FromJson(const json& object) {
    LoadingScreenTextConfig c;
    if (object.is_object()) {
        read(object, "Text", c.Text);
        c.Position = readVector(object, "Position");
        read(object, "FontSize", c.FontSize);
        read(object, "Width", c.Width);
        read(object, "Height", c.Height);
        c.TextColor = readColor(object, "TextColor");
        read(object, "SortingOrder", c.SortingOrder);
        read(object, "TextAlignment", c.TextAlignment);
    }
    // Runs after the reads, since it works on the name just read, and also for a non-object, whose
    // empty name falls back to centre.
    c.parseAlignment();
    return c;
}

void LoadingScreenTextConfig::parseAlignment() {
    if (auto anchor = parseTextAlignment(TextAlignment)) {
        _alignment = *anchor;
        return;
    }
    // A missing key leaves an empty name and lands here too, warning included. The name is
    // rewritten so that ToJson reports the alignment really used.
    _alignment = engine::TextAnchor::MiddleCenter;
    TextAlignment = "Center";
    navWarning("Invalid TextAlignment value, defaulting to Center");
}

// Uses the same keys FromJson reads, so the logged defaults can serve as a pattern for the
// resource. The anchor is left out because it is derived from the name.
json LoadingScreenTextConfig::ToJson() const {
    return json{{"Text", Text},
                {"Position", {{"x", Position.x}, {"y", Position.y}, {"z", Position.z}}},
                {"FontSize", FontSize},
                {"Width", Width},
                {"Height", Height},
                {"TextColor", {{"r", TextColor.r}, {"g", TextColor.g}, {"b", TextColor.b}, {"a", TextColor.a}}},
                {"SortingOrder", SortingOrder},
                {"TextAlignment", TextAlignment}};
}

LoadingScreenTextConfig LoadingScreenTextConfig::GetConfig() {
    if (std::optional<std::string> text = resourceText()) {
        // The false turns parse exceptions off: malformed text gives a discarded value, which is
        // not an object and so takes the same warning path as an array would.
        json parsed = json::parse(*text, nullptr, false);
        if (parsed.is_object()) return FromJson(parsed);
        // A broken file must not take the loading screen down with it.
        navWarning(std::string("The resource ") + RESOURCE_NAME + " is not a JSON object, using the defaults.");
    }
    LoadingScreenTextConfig defaults = Defaults();
    navLog(defaults.ToJson().dump());
    return defaults;
}

}  // namespace VimoUtils::Interface
