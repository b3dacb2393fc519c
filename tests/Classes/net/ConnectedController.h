#pragma once

// The socket controller connected to a raw peer on the loopback interface, which reads the client's packets
// as the game server would.

#include "Classes/login/LoginData.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SocketController.h"
#include "tests/support/FrameworkTest.h"
#include "tests/support/RawPeer.h"

#include <gtest/gtest.h>

namespace test {

/// One packet as the server reads it.
struct SentPacket {
    quivane::MessageType type = 0;
    uint8_t result = 0;
    std::vector<uint8_t> body;
};

class ConnectedController : public FrameworkFileTest {
protected:
    static constexpr quivane::MessageType kPing = 0x1100;
    static constexpr size_t kHelloSize = 6;

    /// Connects, and reads the hello and the first ping.
    void connect() {
        server.listen();
        quivane::SocketController::reConnect(server.kHost, server.port(), 0);
        ASSERT_TRUE(server.accept());
        server.read(kHelloSize);
        ASSERT_EQ(nextSent().type, kPing);
    }

    /// The next packet that the client sent; an empty one when none comes.
    SentPacket nextSent() {
        const std::vector<uint8_t> head = server.read(quivane::NetPackage::kSendHeadLength);
        if (head.size() < quivane::NetPackage::kSendHeadLength)
            return {};
        const size_t length = head[0] | head[1] << 8;
        return {static_cast<quivane::MessageType>(head[4] | head[5] << 8), head[11],
                server.read(length - head.size())};
    }

    quivane::LoginData login{.serverId = 7, .roleId = 0x0102'0304};
    RawPeer server;
    quivane::SocketController controller{login};
};

} // namespace test
