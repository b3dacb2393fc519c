// The fashion compose request as the stand-in server receives it.

#include "Classes/avatar/fashion/FashionCompResponse.h"
#include "Classes/net/SendHandler.h"
#include "tests/support/Hex.h"
#include "tests/support/game/GameTest.h"

namespace test {
namespace {

using namespace quivane;

// Sends a compose request without materials and one with two through SendHandler, and compares the
// body that the server receives with literal bytes.
const UnitId kFashion(hex("a1a2a3a4a5a6a7a8").data());
const UnitId kMaterial(hex("b1b2b3b4b5b6b7b8").data());

class FashionCompRequests : public OnBareStage {};

TEST_F(FashionCompRequests, TheComposeCarriesTheTickedMaterialsAfterTheirCount) {
    FashionCompRequest none;
    none.fashionId = kFashion;
    none.from = kFashionInBag;
    SendHandler::sendMessage(none);
    EXPECT_EQ(server.next(0x5F14).body, hex("a1a2a3a4a5a6a7a8 03 0000"));

    FashionCompRequest two;
    two.fashionId = kFashion;
    two.from = kFashionWorn;
    two.itemIds = {kMaterial, kFashion};
    SendHandler::sendMessage(two);
    // The count goes low byte first, so two materials give 0200, and the ids follow in the order
    // of itemIds, even when one is the fashion's own.
    EXPECT_EQ(server.next(0x5F14).body, hex("a1a2a3a4a5a6a7a8 02 0200 b1b2b3b4b5b6b7b8 a1a2a3a4a5a6a7a8"));
}

} // namespace
} // namespace test
