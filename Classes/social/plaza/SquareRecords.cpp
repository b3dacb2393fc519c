/*
 * Turns the bodies of plaza replies into records. Fields are popped in the order they stand in the
 * package, so moving a line here shifts what later ones read. Lists start with a count byte, which
 * `checkCount` gets together with the least size of one element before `readElements` reads them.
 */
#include "Classes/social/plaza/SquareRecords.h"

#include "Classes/net/NetPackage.h"

namespace quivane {
namespace {

constexpr uint32_t kString = NetPackage::kLeastStringSize;

} // namespace

SquareCardData SquareCardData::read(NetPackage& package) {
    SquareCardData card;
    card.id = package.popU32();
    card.name = package.popString();
    card.sex = package.popU8();
    card.age = package.popU8();
    card.region = package.popU8();
    card.photo = package.popString();
    card.flowers = package.popU32();
    card.signature = package.popString();
    return card;
}

SquareChatData SquareChatData::read(NetPackage& package) {
    SquareChatData message;
    message.tag = package.popU32();
    message.id = package.popU32();
    message.sex = package.popU8();
    message.name = package.popString();
    message.content = package.popString();
    message.time = package.popString();
    return message;
}

SquarePlayerInfo SquarePlayerInfo::read(NetPackage& package) {
    SquarePlayerInfo info;
    info.name = package.popString();
    info.sex = package.popU8();
    info.age = package.popU8();
    info.region = package.popU8();
    info.flowers = package.popU32();
    // Only 1 counts as followed; other values do not.
    info.concern = package.popU8() == 1;
    info.signature = package.popString();
    info.photos =
        readElements(package, package.checkCount(package.popU8(), kString + 1), [](NetPackage& body) {
            SquarePhotoData photo;
            photo.filePath = body.popString();
            photo.imgStatus = body.popU8();
            return photo;
        });
    // Messages inside a profile come without number and author id, so `tag` and `id` stay 0,
    // unlike those from `SquareChatData::read`.
    info.msg =
        readElements(package, package.checkCount(package.popU8(), 1 + 3 * kString), [](NetPackage& body) {
            SquareChatData message;
            message.sex = body.popU8();
            message.name = body.popString();
            message.content = body.popString();
            message.time = body.popString();
            return message;
        });
    return info;
}

SquareCardWindow SquareCardWindow::read(NetPackage& package) {
    SquareCardWindow window;
    window.listKind = package.popU8();
    window.pageTotal = package.popU8();
    window.startPage = package.popU8();
    // The least card is 11 fixed bytes (id 4, sex, age and region 3, flowers 4) and three strings.
    // A field added to `SquareCardData::read` must be counted here too.
    window.cards =
        readElements(package, package.checkCount(package.popU8(), 11 + 3 * kString), SquareCardData::read);
    // The cards do not carry this flag, so it follows from the kind of list.
    for (auto& card : window.cards)
        card.concern = window.listKind == kConcern;
    return window;
}

std::vector<SquareChatData> readSquareMessages(NetPackage& package) {
    // 9 fixed bytes: tag 4, id 4 and sex 1, then name, content and time.
    return readElements(package, package.checkCount(package.popU8(), 9 + 3 * kString), SquareChatData::read);
}

} // namespace quivane
