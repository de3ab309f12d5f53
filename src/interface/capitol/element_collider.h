#pragma once
// The hit area of a chapter element: a box for a lesson, a circle for a game.
#include "src/interface/product_record/ielement.h"

namespace engine {
class GameObject;
}

namespace VimoUtils::Interface::CapitolInterface {

// Fitted to the object's sprite when it has one; an object that already has a collider keeps it.
void addElementCollider(engine::GameObject& object, CapElementType type);

}  // namespace VimoUtils::Interface::CapitolInterface
