#pragma once

// A packet of the stand-in server as the client would receive it, for handing straight to a reader:
//
//     user.fileProcess(*received(sample::roleData(role)));

#include "Classes/net/NetPackage.h"
#include "sample/server/Packet.h"

#include <vector>

namespace test {

inline std::unique_ptr<quivane::NetPackage> received(const sample::Packet& packet) {
    return quivane::NetPackage::packWithBody(packet.type, packet.body, packet.result);
}

/// The packet with only the first `size` bytes of its body.
inline sample::Packet cutTo(sample::Packet packet, size_t size) {
    packet.body.resize(size);
    return packet;
}

inline sample::Packet cutShort(const sample::Packet& packet) {
    return cutTo(packet, packet.body.size() - 1);
}

/// The packet with a result other than success, and its body as it was.
inline sample::Packet refused(sample::Packet packet) {
    packet.result = 1;
    return packet;
}

/// A request that reached the server with an empty body. The empty result of a `next` that waited in vain
/// is not one.
inline bool isEmptyRequest(const sample::Request& request) {
    return request.type != 0 && request.body.empty();
}

/// Has `message` read the packet. True when that took the body exactly.
template <typename Message> bool readsWhole(Message& message, const sample::Packet& packet) {
    const auto package = received(packet);
    message.read(*package);
    return !package->truncated() && package->remaining() == 0;
}

/// The lengths short of the whole body at which `read` took the body as it was cut without marking the
/// package truncated. For a reader that needs every byte of the packet there are none:
///
///     EXPECT_THAT(cutsTaken(packet, [](quivane::NetPackage& body) { Reply().read(body); }), IsEmpty());
template <typename Read> std::vector<size_t> cutsTaken(const sample::Packet& packet, Read read) {
    std::vector<size_t> taken;
    for (size_t size = 0; size < packet.body.size(); ++size) {
        const auto package = received(cutTo(packet, size));
        read(*package);
        if (!package->truncated())
            taken.push_back(size);
    }
    return taken;
}

} // namespace test
