#pragma once
// Golden pictures: a rendered image compared pixel for pixel with tests/golden/NAME.png.
//
// With QV_UPDATE_GOLDENS=1 in the environment the image is written as the new golden instead
// (look at it before committing it). On a mismatch, or when the golden is missing, the actual
// image is written to golden-actual/NAME.png in the build tree and the test fails with the number
// of differing pixels.

#include <gtest/gtest.h>

#include <QImage>

#include <string>

namespace qvtest {

::testing::AssertionResult MatchesGolden(const QImage& actual, const std::string& name);

// Same comparison against an explicit file, with the actual image written into actualDir on a
// mismatch (the helper above uses the project's directories).
::testing::AssertionResult MatchesGoldenFile(const QImage& actual, const QString& goldenPath,
                                             const QString& actualDir, bool update);

}  // namespace qvtest
