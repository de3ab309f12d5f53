/*
 * Derives an element's kind and number from its object's name when asked to, then adds a matching
 * hit area; clearing the flag makes this happen once.
 */
#include "src/interface/capitol/element.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/core/game_object.h"
#include "src/interface/capitol/element_collider.h"

namespace VimoUtils::Interface::CapitolInterface {

void Element::update() {
    if (tryToResolve) resolveFromName();
}

void Element::resolveFromName() {
    std::string name = gameObject().name();
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    auto has = [&](const char* part) { return lower.find(part) != std::string::npos; };
    if (has("lesson") || has("part")) type = CapElementType::LESSON;
    if (has("game") || has("joc")) type = CapElementType::GAME;  // the second test wins
    // Only the last character counts: "lesson3" gives 3 and "game12" gives 2. Without a final
    // digit ElementID keeps its value.
    if (!name.empty() && std::isdigit(static_cast<unsigned char>(name.back()))) ElementID = name.back() - '0';
    // Comes after the kind is settled, because the kind picks the collider's shape.
    addElementCollider(gameObject(), type);
    tryToResolve = false;
}

}  // namespace VimoUtils::Interface::CapitolInterface
