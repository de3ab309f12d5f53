#pragma once
// Who plays: the main menu's picture of the current child, and the panel of every child's picture,
// each saying its animal's name. Picking one switches the results and stars to that child; adding and
// removing children is for a parent, behind the parent gate.
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine
namespace VimoUtils::Interface::Progress {
struct Profile;
}
namespace VimoUtils::Interface::UI {
class ProfileCanvas;
}

namespace demo {

engine::GameObject& buildProfileButton(engine::World& world, engine::Vec3 at);
VimoUtils::Interface::UI::ProfileCanvas& buildProfilePanel(engine::World& world);

// The picture a new child gets: the first of `animals` no profile shows yet (the first one when all are).
std::string freeAnimal(const std::vector<std::string>& animals,
                       const std::vector<VimoUtils::Interface::Progress::Profile>& profiles);

}  // namespace demo
