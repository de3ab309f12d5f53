#pragma once
// The JSON text of a pack's file, parsed without exceptions and with a bound on nesting, and the typed
// reads of its fields, each fault recorded with its pointer.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "content/demo/pack/pack_fault.h"

namespace demo::pack {

// The byte (counted from 1) of the first bracket that opens nesting level `depth`; none when the text
// stays shallower.
std::optional<std::size_t> byteOpeningDepth(const std::string& text, std::size_t depth);

// A member name as one step of a JSON pointer ("/" and "~" escaped).
std::string pointerToken(const std::string& name);

// Null (and a fault) when the text is no JSON object.
std::optional<nlohmann::json> parsePackJson(const std::string& text, const std::string& file, PackFaults& faults);

// Reads one file's fields; a wrong or missing field is a fault and the read gives nothing.
class FieldReader {
public:
    FieldReader(const nlohmann::json& root, std::string file, PackFaults& faults)
        : root_(root), file_(std::move(file)), faults_(faults) {}

    void fault(const std::string& pointer, const std::string& reason) const;
    // The value at `pointer`, or null with "is missing" when `required`.
    const nlohmann::json* at(const std::string& pointer, bool required = true) const;
    std::optional<std::string> text(const std::string& pointer, bool required = true) const;
    std::optional<int> whole(const std::string& pointer, int least, int most, bool required = true) const;
    std::optional<double> seconds(const std::string& pointer, double least, double most, bool required = true) const;
    // A number of the view's units (a place or a size).
    std::optional<double> number(const std::string& pointer, double least, double most, bool required = true) const;
    std::optional<bool> flag(const std::string& pointer, bool required = true) const;
    // A list of 1 to `most` texts that are not empty (picture or clip names).
    std::vector<std::string> names(const std::string& pointer, std::size_t most) const;
    // The list at `pointer` of 1 to `most` entries (`what`: "rooms"), each read by `entry` from its own
    // pointer ("/rooms/0"); nothing (and a fault) when it is no such list.
    template <class Read>
    auto list(const std::string& pointer, std::size_t most, const std::string& what, Read entry) const
        -> std::vector<decltype(entry(pointer))> {
        std::vector<decltype(entry(pointer))> out;
        const nlohmann::json* value = at(pointer);
        if (!value) return out;
        if (!value->is_array() || value->empty() || value->size() > most) {
            fault(pointer, "must be a list of 1 to " + std::to_string(most) + " " + what);
            return out;
        }
        for (std::size_t i = 0; i < value->size(); ++i) out.push_back(entry(pointer + "/" + std::to_string(i)));
        return out;
    }
    // The file's "formatVersion" is `version`.
    bool version(int version) const;
    const std::string& file() const { return file_; }

private:
    std::optional<double> ranged(const std::string& pointer, double least, double most, const std::string& unit,
                                 bool required) const;

    const nlohmann::json& root_;
    std::string file_;
    PackFaults& faults_;
};

}  // namespace demo::pack
