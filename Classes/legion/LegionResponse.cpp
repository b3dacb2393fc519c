/*
 * Reads replies as body or refusal text by their result, and writes one-id requests.
 */
#include "Classes/legion/LegionResponse.h"

#include "Classes/net/NetPackage.h"

namespace quivane {

void LegionResponse::read(NetPackage& package) {
    if (success_)
        readBody(package);
    else
        errorMsg_ = package.popString();
}

// Reads the text whatever success_ says, and never calls readBody.
void MessageTextResponse::read(NetPackage& package) {
    errorMsg_ = package.popString();
}

void RoleIdRequest::write(NetPackage& package) const {
    package.pushDataToBody(roleId);
}

void NpcIdRequest::write(NetPackage& package) const {
    package.pushUnitId(npcId);
}

} // namespace quivane
