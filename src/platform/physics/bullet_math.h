/*
 * Converts vectors, rotations and poses between the game's math types and Bullet's.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "platform/core/math.h"

namespace kessfall {

inline btVector3 ToBullet(const Vec3& vector) { return {vector.x, vector.y, vector.z}; }
inline Vec3 FromBullet(const btVector3& vector) { return {vector.x(), vector.y(), vector.z()}; }
// Bullet lists a quaternion's w last, while Quat takes it first.
inline Quat FromBullet(const btQuaternion& turn) { return {turn.w(), turn.x(), turn.y(), turn.z()}; }

inline btTransform ToBullet(const Vec3& position, const Quat& rotation) {
  // Mat3 is indexed by column, then row, while btMatrix3x3 takes its elements row by row.
  const Mat3 m = RotationMatrix(rotation);
  return btTransform(btMatrix3x3(m[0][0], m[1][0], m[2][0], m[0][1], m[1][1], m[2][1], m[0][2], m[1][2], m[2][2]),
                     ToBullet(position));
}

}  // namespace kessfall
