#include "engine/core/Object.h"

namespace engine {

namespace {
std::uint64_t nextInstanceId = 1;
}

Object::Object() : self_(std::make_shared<Object*>(this)), id_(nextInstanceId++) {}

Object::Object(const Object&) : self_(std::make_shared<Object*>(this)), id_(nextInstanceId++) {}

Object::~Object() { *self_ = nullptr; }

}  // namespace engine
