#include "engine/gl/GLState.h"
#include "tests/engine/DrawingTest.h"

#include <thread>

namespace engine {
namespace {

using GLLimits = test::DrawingTest;

TEST_F(GLLimits, ALoadingThreadKnowsTheLargestTextureOfTheLatestContext) {
    const auto askedElsewhere = [] {
        int side = 0;
        std::thread([&] { side = gl::maxTextureSize(); }).join();
        return side;
    };
    const int side = askedElsewhere();
    EXPECT_GT(side, 0);
    loseContext();
    // Nothing on the GL thread has asked since the new context was made.
    EXPECT_EQ(askedElsewhere(), side);
    EXPECT_EQ(gl::maxTextureSize(), side);
}

} // namespace
} // namespace engine
