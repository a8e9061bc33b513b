// Conversions between the engine's math types and Bullet's, and an object's pose as a Bullet
// transform (Bullet transforms carry no scale: scale is baked into the shapes).
#pragma once

#include <LinearMath/btTransform.h>

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine::detail {

inline btVector3 toBt(Vector3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion toBt(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
inline Vector3 fromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quaternion fromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }

inline btTransform poseOf(const Transform& t) { return btTransform(toBt(t.rotation()), toBt(t.position())); }
inline btTransform offset(Vector3 v) { return btTransform(btQuaternion::getIdentity(), toBt(v)); }

}  // namespace engine::detail
