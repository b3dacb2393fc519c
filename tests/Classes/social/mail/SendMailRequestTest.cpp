// The request that sends a mail, as the stand-in server receives it.

#include "Classes/net/SendHandler.h"
#include "Classes/social/mail/MailMessages.h"
#include "tests/support/Hex.h"
#include "tests/support/game/GameTest.h"

namespace test {
namespace {

using namespace quivane;

// Sends one mail request for each table row through SendHandler and compares the body of message
// 0x4802, as the server received it, byte for byte. The rows differ only in attachment count and
// money, so a mismatch points to how those two shape the body.
class SendingMail : public OnBareStage {};

TEST_F(SendingMail, TheKindSaysWhetherItemsOrMoneyTravel) {
    const UnitId herb(hex("a1a2a3a4a5a6a7a8").data());
    const UnitId ore(hex("b1b2b3b4b5b6b7b8").data());
    const std::string head = "00000000 0200426f45";
    const std::string texts = "04006d61696c45 0200486945";
    const struct {
        int16_t count;
        int32_t money;
        std::string body;
    } cases[] = {
        {0, 0, head + "01" + texts + "0000 00000000 00000000"},
        {1, 0, head + "02" + texts + "0100 a1a2a3a4a5a6a7a8 0300 00000000 00000000"},
        {2, 0, head + "02" + texts + "0200 a1a2a3a4a5a6a7a8 0300 b1b2b3b4b5b6b7b8 0201 00000000 00000000"},
        {0, 9, head + "02" + texts + "0000 09000000 00000000"},
        // More than two attachments send the two that there are room for.
        {5, 0, head + "02" + texts + "0200 a1a2a3a4a5a6a7a8 0300 b1b2b3b4b5b6b7b8 0201 00000000 00000000"},
    };
    for (const auto& [count, money, body] : cases) {
        SendMailRequest request;
        request.receiverName = "Bo";
        request.title = "mail";
        request.text = "Hi";
        request.attachmentCount = count;
        // Both items are filled in for every row, so attachmentCount alone decides how many
        // travel: at 0 neither id is written, and at 5 the count written is 2. The amount 0x0102
        // arrives as 0201, low byte first.
        request.itemIds = {herb, ore};
        request.amounts = {3, 0x0102};
        request.money = money;
        SendHandler::sendMessage(request);
        EXPECT_EQ(server.next(0x4802).body, hex(body)) << body;
    }
}

} // namespace
} // namespace test
