/*
 * Turns the numbered children of a transform into chapter elements once, when the component wakes.
 * Children whose whole name is an integer are collected and sorted by that number. Their place in
 * the sorted list, not the number itself, then decides kind and ID.
 */
#include "src/interface/playlist/cap_button_resolver.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "src/interface/capitol/element.h"
#include "src/interface/capitol/element_collider.h"
#include "src/interface/log/interface_log.h"

namespace VimoUtils::Interface::InterfacePlayList {

using CapitolInterface::CapElementType;
using CapitolInterface::Element;

namespace {
// The whole name must be consumed: "7" passes, while "7a" stops early and an empty name is
// refused.
bool integerName(const std::string& name, int& value) {
    auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), value);
    return !name.empty() && ec == std::errc{} && end == name.data() + name.size();
}
}  // namespace

void CapButtonResolver::awake() {
    std::vector<std::pair<int, engine::GameObject*>> numbered;
    for (engine::Transform* child : transform().children()) {
        int value = 0;
        if (integerName(child->gameObject().name(), value)) numbered.emplace_back(value, &child->gameObject());
    }
    world().destroy(*this);
    // Only the numbers are compared, so children with equal numbers keep their child order.
    std::stable_sort(numbered.begin(), numbered.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::string list;
    for (const auto& [value, object] : numbered) list += (list.empty() ? "" : ",") + std::to_string(value);
    navLog("Resolving elements: " + list);
    // 1st, 3rd, 5th ... are lessons 1, 2, 3 ...; 2nd, 4th, 6th ... are games 1, 2, 3 ...
    for (std::size_t i = 0; i < numbered.size(); ++i) {
        // An element already on the child is reused and its type and ID overwritten. Children
        // named 10, 20, 30 become lesson 1, game 1 and lesson 2, so gaps in the numbering do not
        // matter.
        auto& element = numbered[i].second->getOrAddComponent<Element>();
        element.type = i % 2 == 0 ? CapElementType::LESSON : CapElementType::GAME;
        element.ElementID = static_cast<int>(i / 2) + 1;
        CapitolInterface::addElementCollider(*numbered[i].second, element.type);
    }
}

}  // namespace VimoUtils::Interface::InterfacePlayList
