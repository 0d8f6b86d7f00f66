/*
 * Checks one fitSize result: arguments 1280, 1024, 1000, 2000 give width 512.
 */
#include <gtest/gtest.h>

#include "app/picture/PictureOps.h"

namespace kestrova {
namespace {

TEST(FitSize, Placeholder) { EXPECT_EQ(fitSize(1280, 1024, 1000, 2000).width, 512); }

}  // namespace
}  // namespace kestrova
