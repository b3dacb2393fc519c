/*
 * Turns the mailbox's replies into structs and the mail to send into bytes. The order of the pops
 * and pushes is the wire format, so moving one shifts every field after it. Refusable replies stop
 * after the refusal and leave their content at its defaults. Reading reports no failure itself;
 * the caller asks the package whether it was truncated before using the result.
 */
#include "Classes/social/mail/MailMessages.h"

#include "Classes/item/PropItemDisplay.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/messages/mail.h"

#include <algorithm>

namespace quivane {
namespace {

// The fewest bytes one list row takes: its id, fixed fields and two empty strings.
constexpr uint32_t kLeastMailItemSize = 8 + 1 + 1 + 4 + 3 + 4 + 1 + 3;

// A change to these fields must be matched in kLeastMailItemSize, which adds up the same eight in
// the same order to 25 bytes, counting 3 for each empty string.
MAIL_ITEM readMailItem(NetPackage& package) {
    MAIL_ITEM row;
    row.id = package.popUnitId();
    row.unknown = package.popU8();
    row.read = package.popBool();
    row.unknownValue = package.popU32();
    row.title = package.popString();
    row.remainingTime = package.popU32();
    row.sendType = package.popU8();
    row.caption = package.popString();
    return row;
}

} // namespace

bool MAIL_INFO::hasMoney() const {
    return std::ranges::any_of(amounts, [](uint32_t amount) { return amount != 0; });
}

// The amounts are compared as signed numbers here but not in hasMoney: 0xFFFFFFFF becomes -1, so
// it counts as money there and yet gives the panel nothing to show.
bool MAIL_INFO::hasAttachments() const {
    return !items.empty() ||
           std::ranges::any_of(amounts, [](uint32_t amount) { return static_cast<int32_t>(amount) >= 1; });
}

// Items and amounts go together, so that both questions above answer no afterwards.
void MAIL_INFO::clearAttachments() {
    items.clear();
    amounts.fill(0);
    taken = true;
}

MailListReponse::MailListReponse() : Response(msg::GetMailListReply) {}

void MailListReponse::read(NetPackage& package) {
    pageCount = package.popU16();
    firstPage = package.popU16();
    // A count of 0x8000 or more is negative: no rows, and no text after them either.
    const int16_t declared = package.popI16();
    rows = readElements(package, package.checkCount(declared, kLeastMailItemSize), readMailItem);
    if (package.truncated())
        return;
    if (declared == 0)
        emptyText = package.popString();
}

MailInfoReponse::MailInfoReponse(bool success) : RefusableResponse(msg::MailDetailReply, success) {}

void MailInfoReponse::read(NetPackage& package) {
    if (!readRefusal(package))
        return;
    info.id = package.popUnitId();
    info.unknown = package.popU8();
    info.unknownFlag = package.popBool();
    info.unknownText = package.popString();
    info.unknownValue = package.popU32();
    info.senderName = package.popString();
    info.text = package.popString();
    info.items = readList<int16_t>(package, PropItemDisplay::readWithoutSlot);
    // The third amount follows the two flags on the wire, so the three cannot be read in one loop.
    info.amounts[0] = package.popU32();
    info.amounts[1] = package.popU32();
    // Only the value 1 means yes for these two bytes; a 2 reads as false.
    info.canReply = package.popU8() == 1;
    info.taken = package.popU8() == 1;
    info.amounts[2] = package.popU32();
}

MailOneKeyGetReponse::MailOneKeyGetReponse(bool success)
    : RefusableResponse(msg::MailGetAllItemReply, success) {}

void MailOneKeyGetReponse::read(NetPackage& package) {
    if (!readRefusal(package))
        return;
    mailIds = readList<uint16_t>(package, &NetPackage::popUnitId);
}

SendMailRequest::SendMailRequest() : Request(msg::SendMail) {}

void SendMailRequest::write(NetPackage& package) const {
    // The clamp keeps the loop inside the two-element arrays: -1 becomes 0 and 5 becomes 2. The
    // byte after the receiver's name uses the clamped count too, so it is 2 with an attachment or
    // with money alone, and otherwise 1.
    const int16_t count = std::clamp<int16_t>(attachmentCount, 0, kMaxAttachments);
    package.pushDataToBody(leading);
    package.pushString(receiverName);
    package.pushDataToBody(static_cast<uint8_t>(count != 0 || money != 0 ? 2 : 1));
    package.pushString(title);
    package.pushString(text);
    package.pushDataToBody(count);
    for (int index = 0; index < count; ++index) {
        package.pushUnitId(itemIds[index]);
        package.pushDataToBody(amounts[index]);
    }
    package.pushDataToBody(money);
    package.pushDataToBody(int32_t{0});
}

} // namespace quivane
