#pragma once
// "Stelele mele", opened by the main menu's star: every game of the product with the stars the
// current child earned in it, and the total, said aloud.
#include <string>

namespace engine {
class World;
}
namespace VimoUtils::Interface::UI {
class StarsCanvas;
}

namespace demo {

VimoUtils::Interface::UI::StarsCanvas& buildStarsPanel(engine::World& world);

// "Ai 17 stele!" and its spoken clip "stele_17" (made by the build for every total a product can reach).
std::string starTotalText(int total);
std::string starTotalClip(int total);

}  // namespace demo
