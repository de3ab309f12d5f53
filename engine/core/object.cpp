/*
 * Gives each object, copies included, its own life record and guard, and cuts both on destruction
 * so that weak handles read as null.
 */
#include "engine/core/object.h"

namespace engine {

Object::Object()
    : life_(std::make_shared<detail::ObjectLife>(detail::ObjectLife{this})), guard_(std::make_shared<const int>(0)) {}

Object::Object(const Object& other)
    : name_(other.name_),
      life_(std::make_shared<detail::ObjectLife>(detail::ObjectLife{this})),
      guard_(std::make_shared<const int>(0)) {}

Object::~Object() { markDestroyed(); }

void Object::markDestroyed() {
    life_->object = nullptr;
    guard_.reset();
}

}  // namespace engine
