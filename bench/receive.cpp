// 200,000 packets of 64 bytes from the loopback interface to a listener, through the connection, the socket
// controller and the pump, over a bare loop of two recv calls a packet.

#include "Classes/login/LoginData.h"
#include "Classes/net/DataProcess.h"
#include "Classes/net/NetListeners.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/SocketController.h"
#include "bench/Bench.h"
#include "hosts/desktop/DesktopHost.h"
#include "tests/support/RawPeer.h"
#include "tests/support/TempFolder.h"

#include <array>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace {

using namespace quivane;

constexpr uint32_t kPackets = 200'000;
constexpr uint8_t kPacketSize = 64;
constexpr MessageType kType = 0x9101;
constexpr int kRounds = 7;

std::vector<uint8_t> makeStream() {
    const std::array<uint8_t, kPacketSize> packet{kPacketSize, 0, kType & 0xFF, kType >> 8};
    std::vector<uint8_t> stream;
    for (uint32_t count = 0; count < kPackets; ++count)
        stream.insert(stream.end(), packet.begin(), packet.end());
    return stream;
}

struct Counter : NetPackageListener {
    void onReceived(NetPackage& package) override {
        benchmark::DoNotOptimize(package.popU64());
        ++count;
    }

    uint32_t count = 0;
};

void receiveAsTheGameDoes(test::RawPeer& server, const std::vector<uint8_t>& stream) {
    Counter counter;
    SendHandler::addPackageListener(kType, &counter);
    SocketController::reConnect(server.kHost, server.port(), 0);
    server.accept();
    const std::jthread writer([&] { server.write(stream); });
    // The pump runs again as soon as it has delivered what there was, rather than once a frame, so that the
    // figure is the time that the packets take through the path and not the pauses between the pump's turns.
    DataProcess pump;
    const auto deadline = std::chrono::steady_clock::now() + test::kNetworkPatience;
    while (counter.count < kPackets) {
        pump.processAllSocketData();
        if (std::chrono::steady_clock::now() > deadline)
            std::abort();
        std::this_thread::yield();
    }
}

void receiveBare(test::RawPeer& server, const std::vector<uint8_t>& stream) {
    const int client = socket(AF_INET, SOCK_STREAM, 0);
    if (connect(client, reinterpret_cast<const sockaddr*>(&server.address()), sizeof(sockaddr_in)) != 0)
        std::abort();
    server.accept();
    const std::jthread writer([&] { server.write(stream); });
    std::array<uint8_t, kPacketSize> packet;
    constexpr uint32_t kHead = NetPackage::kRecvHeadLength;
    for (uint32_t count = 0; count < kPackets; ++count) {
        recv(client, packet.data(), kHead, MSG_WAITALL);
        recv(client, &packet[kHead], kPacketSize - kHead, MSG_WAITALL);
    }
    close(client);
}

} // namespace

int main() {
    const test::TempFolder folder;
    const desktop::DesktopHost host({.assets = folder.path(), .home = folder.path(), .headless = true});
    const LoginData login;
    const SocketController controller(login);
    test::RawPeer server;
    server.listen();
    const auto stream = makeStream();
    const double ratio = bench::ratio([&] { receiveAsTheGameDoes(server, stream); },
                                      [&] { receiveBare(server, stream); }, kRounds);
    return bench::report("receive", ratio, 1.5);
}
