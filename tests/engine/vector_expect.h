// Component-wise comparison of vectors for the math tests; the default tolerance suits values
// that went through a few float rotations.
#pragma once

#include <gtest/gtest.h>

#include "engine/math/Vector3.h"

namespace mathtest {

inline void expectNear(engine::Vector3 a, engine::Vector3 b, float tol = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

}  // namespace mathtest
