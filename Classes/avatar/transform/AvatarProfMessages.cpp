#include "Classes/avatar/transform/AvatarProfMessages.h"

#include "Classes/net/NetPackage.h"
#include "Classes/net/messages/avatar.h"

#include <utility>

namespace quivane {

AvatarProfResponse::AvatarProfResponse() : Response(msg::ReqAvatarPropListReply) {}

void AvatarProfResponse::read(NetPackage& package) {
    // The count is unsigned on the wire; one the body cannot hold reads what the body has and marks it short.
    const uint32_t count = package.popU32();
    professionCount = static_cast<int>(count);
    professions = readElementsUntilEnd(package, count, &NetPackage::popI32);
}

AvatarProfChangeResponse::AvatarProfChangeResponse() : Response(msg::ReqAvatarChangeListReply) {}

void AvatarProfChangeResponse::read(NetPackage& package) {
    const uint32_t count = package.popU32();
    professionCount = static_cast<int>(count);
    const auto entries = readElementsUntilEnd(package, count, [](NetPackage& body) {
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
