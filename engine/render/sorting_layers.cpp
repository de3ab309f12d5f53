/*
 * Keeps one ordered list of layer names for the whole program, in a static built on first use. An
 * index is looked up by name on each call, so replacing the list can change the index of a name.
 */
#include "engine/render/sorting_layers.h"

#include <algorithm>

namespace engine {

namespace {
std::vector<std::string>& table() {
    static std::vector<std::string> t{"Default"};
    return t;
}
}  // namespace

void SortingLayers::set(std::vector<std::string> names) {
    std::vector<std::string> unique;
    // The first of equal names keeps its place: A, B, A becomes A, B.
    for (auto& n : names)
        if (std::find(unique.begin(), unique.end(), n) == unique.end()) unique.push_back(std::move(n));
    if (std::find(unique.begin(), unique.end(), "Default") == unique.end()) unique.insert(unique.begin(), "Default");
    table() = std::move(unique);
}

const std::vector<std::string>& SortingLayers::names() { return table(); }

int SortingLayers::indexOf(const std::string& name) {
    auto& t = table();
    auto it = std::find(t.begin(), t.end(), name);
    // This search succeeds because set() keeps Default in the table.
    if (it == t.end()) it = std::find(t.begin(), t.end(), "Default");
    return static_cast<int>(it - t.begin());
}

bool SortingLayers::exists(const std::string& name) {
    auto& t = table();
    return std::find(t.begin(), t.end(), name) != t.end();
}

const std::string& SortingLayers::last() { return table().back(); }

}  // namespace engine
