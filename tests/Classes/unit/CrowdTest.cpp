#include "engine/gl/QuadBatch.h"
#include "tests/Classes/unit/UnitStage.h"

namespace quivane {
namespace {

using Crowds = test::UnitStage;

TEST_F(Crowds, OverlappingBodiesOfSeveralKindsAndTheirShadowsAddNoDrawCalls) {
    constexpr uint16_t kKinds[] = {kWolf, kGoblin, 2001, 1001};
    const auto drawCallsWith = [&](int count) {
        for (Monster* monster : findAll<Monster>())
            monster->removeFromParent();
        // Two tiles apart at most, so that every body overlaps others of other kinds.
        for (int monster = 0; monster < count; ++monster)
            addMonster({uint16_t(10 + monster % 3), uint16_t(10 + monster % 2)}, kKinds[monster % 4]);
        runFrames(1);
        timePaintedFrame();
        return engine::quadBatch().statistics().drawCalls;
    };
    const uint32_t alone = drawCallsWith(1);
    EXPECT_EQ(drawCallsWith(16), alone);
}

} // namespace
} // namespace quivane
