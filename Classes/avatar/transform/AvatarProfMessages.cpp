#include "Classes/avatar/transform/AvatarProfMessages.h"

#include "Classes/net/NetPackage.h"
#include "Classes/net/messages/avatar.h"

#include <utility>

namespace quivane {

AvatarProfResponse::AvatarProfResponse() : Response(msg::ReqAvatarPropListReply) {}

void AvatarProfResponse::read(NetPackage& package) {
    // The count is signed: a negative one reads no profession. One that the body cannot hold reads what the
    // body has and marks it short.
    professionCount = package.popI32();
    professions = readElementsUntilEnd(package, professionCount, &NetPackage::popI32);
}

AvatarProfChangeResponse::AvatarProfChangeResponse() : Response(msg::ReqAvatarChangeListReply) {}

void AvatarProfChangeResponse::read(NetPackage& package) {
    // Signed, as above: after a negative count the price stands where the list would begin.
    professionCount = package.popI32();
    const auto entries = readElementsUntilEnd(package, professionCount, [](NetPackage& body) {
        const int32_t profession = body.popI32();
        return std::pair{profession, body.popU8()};
    });
    professions.clear();
    selectTypes.clear();
    for (const auto& [profession, selectType] : entries) {
        professions.push_back(profession);
        selectTypes.push_back(selectType);
    }
    needDiamonds = package.popI32();
}

} // namespace quivane
