/*
 * Creates a message object for a known type, and pops message fields in the order in which they
 * lie in the package.
 */
#include "Classes/net/AbstractMessage.h"

#include "Classes/net/NetPackage.h"
#include "Classes/net/messages/role.h"

namespace quivane {

std::unique_ptr<AbstractMessage> AbstractMessage::createMessage(MessageType type) {
    if (type == msg::EnterGame)
        return std::make_unique<MoveRequest>();
    return nullptr;
}

bool RefusableResponse::readRefusal(NetPackage& package) {
    // On success nothing is popped, so the caller goes on at the first field.
    if (!success)
        error = package.popString();
    return success;
}

void MoveRequest::read(NetPackage& package) {
    id = package.popU32();
    x = package.popU16();
    y = package.popU16();
}

} // namespace quivane
