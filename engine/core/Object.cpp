/*
 * Gives each object a fresh id and a shared cell holding its own address, which the destructor
 * nulls so outstanding handles read null.
 */
#include "engine/core/Object.h"

namespace engine {

namespace {
std::uint64_t nextInstanceId = 1;

std::shared_ptr<Object*> newLiveness(Object* self) {
    return std::allocate_shared<Object*>(detail::PoolAllocator<Object*>(), self);
}
}  // namespace

Object::Object() : self_(newLiveness(this)), id_(nextInstanceId++) {}

Object::Object(const Object&) : self_(newLiveness(this)), id_(nextInstanceId++) {}

Object::~Object() { *self_ = nullptr; }

}  // namespace engine
