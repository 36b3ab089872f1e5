/*
 * Compares two points by the distance between them, so that a failed expectation prints both
 * points and the tolerance; a distance equal to the tolerance passes.
 */
#pragma once

#include "engine/core/math.h"

#include <gtest/gtest.h>

namespace jovra {

/// `EXPECT_TRUE(Near(object.Position(), {1, 2}))`
inline testing::AssertionResult Near(Vec2 actual, Vec2 expected, float tolerance = 1e-4f) {
    if (Distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ") is not within " << tolerance
                                       << " of (" << expected.x << ", " << expected.y << ")";
}

} // namespace jovra
