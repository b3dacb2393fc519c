/*
 * Runs the static SocketController and the SendHandler builders against a test server and compares
 * bytes, order and close codes. A builder's packet waits until the connection is open, then
 * reaches the server, where nextSent takes one packet at a time. What the server writes is stored
 * by the controller until processAllSocketData hands it to the scene and to listeners. The
 * connection, its flags and its close code are static state shared by all of this, and a failure
 * shows up with a delay, so it has to be awaited.
 */
#include "Classes/net/SocketController.h"

#include "Classes/net/AbstractMessage.h"
#include "Classes/net/DataProcess.h"
#include "Classes/net/NetListeners.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "engine/platform/ShellClasses.h"
#include "hosts/desktop/shell/NativeShell.h"
#include "quivanelab/net/NetWork.h"
#include "tests/Classes/net/ConnectedController.h"
#include "tests/support/Hex.h"

#include <array>
#include <ctime>
#include <regex>

namespace quivane {
namespace {

using namespace std::chrono_literals;
using test::eventually;
using test::hex;
using test::SentPacket;
using testing::ElementsAre;
using Bytes = std::vector<uint8_t>;

class SocketControllerTest : public test::ConnectedController {
protected:
    // Waits for the failure flag before reading the close code, as a code read at once could be
    // from before the failure. The flag must be down when the wait starts; one left up by an
    // earlier failure would end it immediately.
    static int awaitFailure() {
        eventually([] { return SocketController::isConnectFail.load(); });
        return SocketController::getCloseResult();
    }
};

TEST_F(SocketControllerTest, OpensWithTheHelloThenWhatWaitedThenAPing) {
    SendHandler::exitGame(); // From before the connect, so it is dropped.
    SocketController::connect(server.kHost, server.port(), 258);
    // The server does not listen yet, so this request has to wait for the connection.
    SendHandler::requestShoppingDetail(7);
    server.listen();
    ASSERT_TRUE(server.accept());
    // The 32 bytes are a hello of 6, a request of 14 and a ping of 12. The hello ends in 258,
    // lowest byte first. A packet starts with its total length, the length field included: 0e00 is
    // 14, a 12-byte header and the two-byte argument 7. The type 0x4E02 stands at the fifth byte
    // as 024e.
    EXPECT_EQ(server.read(32), hex("0000 02010000"
                                   "0e00 02 00 024e 04030201 00 00 0700"
                                   "0c00 02 00 0011 04030201 00 00"));
    EXPECT_EQ(SocketController::getCloseResult(), SocketController::kConnected);
}

TEST_F(SocketControllerTest, PacketsSentWhileConnectingAllArriveInOrder) {
    // The sends may fall before, during or after the moment the connection opens, and thirty
    // rounds vary that moment.
    constexpr uint8_t kCount = 60;
    server.listen();
    for (int round = 0; round < 30; ++round) {
        SocketController::reConnect(server.kHost, server.port(), 0);
        for (uint8_t number = 0; number < kCount; ++number)
            SendHandler::delFast(number);
        ASSERT_TRUE(server.accept());
        ASSERT_EQ(server.read(kHelloSize), Bytes(kHelloSize));
        // The loop head does not advance number, because pings may come in between; a lost or
        // swapped packet shows as a wrong body.
        for (uint8_t number = 0; number < kCount;) {
            const SentPacket packet = nextSent();
            if (packet.type != kPing) {
                ASSERT_EQ(packet.body, Bytes{number++});
            }
        }
        SocketController::closeCurrentConnect();
        ASSERT_EQ(SocketController::getCloseResult(), SocketController::kConnected);
    }
}

// A close releases what is still queued unsent, so the exit is seen to leave before the close that follows
// it.
TEST_F(SocketControllerTest, WhatLeftBeforeACloseReachesTheServerAndTheCloseEndsTheConnection) {
    connect();
    SendHandler::exitGame();
    EXPECT_EQ(nextSent().type, 0x2008);
    SocketController::closeCurrentConnect();
    EXPECT_FALSE(SocketController::isConnected);
}

TEST_F(SocketControllerTest, ThePumpDeliversAllThatCameBeforeTheServerClosed) {
    // Notes a package given to the scene as its first body byte and one given to the listener as
    // 100 more, so one list shows both routes and their order.
    struct Scene : DataProcess, NetPackageListener {
        void processPacket(NetPackage& package) override { seen.push_back(package.popU8()); }
        void onReceived(NetPackage& package) override { seen.push_back(100 + package.popU8()); }
        std::vector<int> seen;
    } scene;
    SendHandler::addPackageListener(0x4805, &scene);
    connect();
    // Packets from the server have a 5-byte header: total length, type and a result byte. 0600
    // 0548 00 01 is 6 bytes of type 0x4805 with the body 01.
    server.write(
        hex("0600 0548 00 01 | 0f00 1534 00 09000000000000000000 | 0600 0111 01 02 | 0600 0548 00 03"));
    server.hangUp();
    EXPECT_EQ(awaitFailure(), SocketController::kClosedByServer);

    // With the switch off the pump delivers nothing, but the packages stay stored and the failed
    // connection is kept.
    SocketController::canGetPackege = false;
    scene.processAllSocketData();
    EXPECT_THAT(scene.seen, ElementsAre());
    EXPECT_EQ(SocketController::getPackByType(0x4805).size(), 2u);
    EXPECT_TRUE(SocketController::conn);

    SocketController::canGetPackege = true;
    scene.processAllSocketData();
    // The first package gives 1 from the scene, then 101 from the listener, so each reads the body
    // from its start. The 0x3415 package adds nothing, and 0x1101 has no listener here and gives
    // only 2. The connection goes once the stored packages are delivered.
    EXPECT_THAT(scene.seen, ElementsAre(1, 101, 2, 3, 103));
    EXPECT_FALSE(SocketController::conn);
}

TEST_F(SocketControllerTest, EachWayOfFailingHasItsCloseCodeAndAReconnectMendsIt) {
    SocketController::connect(server.kHost, server.port(), 0);
    SocketController::conn->setConnectTimeOut(1);
    EXPECT_EQ(awaitFailure(), SocketController::kConnectTimedOut);

    connect();
    server.reset();
    EXPECT_EQ(awaitFailure(), SocketController::kReadFailed);
    SendHandler::exitGame();

    connect();
    SocketController::conn->setStallTimeOut(50ms);
    // The length says 9 bytes but only 6 are sent, so the reader waits for the other 3 until the
    // stall limit.
    server.write(hex("0900 0548 00 01"));
    EXPECT_EQ(awaitFailure(), SocketController::kReadFailed);

    connect();
    SocketController::conn->setStallTimeOut(50ms);
    // The server reads none of these 300 texts, about 18 MB, so the sending side fills up and
    // stalls.
    const std::string longText(60'000, 'x');
    for (int count = 0; count < 300; ++count)
        SendHandler::checkAccount(longText);
    EXPECT_EQ(awaitFailure(), SocketController::kSendFailed);

    // With this answer from the shell both calls refuse at once, so the code is read without
    // awaitFailure. After connect a connection object is still there, after reConnect there is
    // none.
    host.shell().define(engine::shell::kQVHelper, "getNetworkConnectedType", [] { return 3; });
    SocketController::connect(server.kHost, server.port(), 0);
    EXPECT_EQ(SocketController::getCloseResult(), SocketController::kNoNetwork);
    EXPECT_TRUE(SocketController::conn);
    SocketController::setCloseResult(SocketController::kNothingToReport);
    SocketController::reConnect(server.kHost, server.port(), 0);
    EXPECT_EQ(SocketController::getCloseResult(), SocketController::kNoNetwork);
    EXPECT_FALSE(SocketController::conn);
}

TEST_F(SocketControllerTest, AConnectionThatFailedBeforeItsHelloSendsNothingThatWaited) {
    SocketController::connect(server.kHost, server.port(), 0);
    SendHandler::exitGame();
    // Raised while the server does not listen yet, hence before the hello can go out. Hello and
    // ping still follow, but the waiting exit is dropped.
    SocketController::isConnectFail = true;
    server.listen();
    ASSERT_TRUE(server.accept());
    EXPECT_EQ(server.read(kHelloSize), Bytes(kHelloSize));
    EXPECT_EQ(nextSent().type, kPing);
}

TEST_F(SocketControllerTest, WaitingPackagesGoToTheConnectionWhenAskedUnlessItFailed) {
    SocketController::connect(server.kHost, server.port(), 0);
    SendHandler::exitGame();
    SocketController::isConnectFail = true;
    // With the flag up nothing is handed over and the package keeps waiting, so the next call can
    // still send it. The third call finds nothing left and the count stays at 1.
    SocketController::sendAllPackages();
    EXPECT_EQ(SocketController::traffic().sent, 0u);
    SocketController::isConnectFail = false;
    SocketController::sendAllPackages();
    SocketController::sendAllPackages();
    EXPECT_EQ(SocketController::traffic().sent, 1u);
}

TEST_F(SocketControllerTest, APingReplyIsTimedAndASlowOneIsMarked) {
    // Builds a reply whose body is the low 32 bits of an earlier clock value, lowest byte first.
    // The subtraction may wrap: at clock 500,000, two million ago is stored as 4,293,467,296, and
    // the unsigned difference is still 2,000,000.
    const auto reply = [](MessageType type, uint32_t microsecondsAgo) {
        const uint32_t sentAt = static_cast<uint32_t>(std::clock()) - microsecondsAgo;
        const std::array<uint8_t, 4> body{uint8_t(sentAt), uint8_t(sentAt >> 8), uint8_t(sentAt >> 16),
                                          uint8_t(sentAt >> 24)};
        return NetPackage::packWithBody(type, body);
    };
    std::FILE* file = std::tmpfile();
    ASSERT_TRUE(file);
    SocketController::printPingInfo(file, *reply(0x1101, 2'000'000));
    EXPECT_GE(SocketController::getPingReplyTime(), 2000u);
    EXPECT_LT(SocketController::getPingReplyTime(), 2500u);
    SocketController::printPingInfo(file, *reply(0x1101, 0));
    EXPECT_LT(SocketController::getPingReplyTime(), 500u);
    // Type 0x1100 is not taken as a reply, so it neither changes the time nor writes a line.
    SocketController::printPingInfo(file, *reply(0x1100, 2'000'000));
    EXPECT_LT(SocketController::getPingReplyTime(), 500u);

    std::rewind(file);
    std::string written(200, '\0');
    written.resize(std::fread(written.data(), 1, written.size(), file));
    std::fclose(file);
    // Line number, hour, minute and second, host, delay; a delay of a second or more names the map.
    const std::string head = "[0-9]+ +[0-9]+ *:[0-9]+ *:[0-9]+ +Ping-\\[ {20}\\]-";
    // The match must cover the whole text, so a third line would fail it. The first pattern
    // accepts 2000 to 2499 ms.
    const std::regex lines(head + "\\[2[0-4][0-9][0-9]ms\\]-\\[BAD-MapId:-?[0-9]+\\]\n" + head +
                           "\\[[0-9]+ms\\]\n");
    EXPECT_TRUE(std::regex_match(written, lines)) << written;
}

TEST_F(SocketControllerTest, TheControllerTakesItsConnectionAlongWhenItGoes) {
    connect();
    // The connection is static, so even a controller created after it opened has to end it on
    // destruction.
    auto last = std::make_unique<SocketController>(login);
    last.reset();
    EXPECT_FALSE(SocketController::conn);
    EXPECT_FALSE(SocketController::isConnected);
    EXPECT_TRUE(server.read(1).empty());
}

TEST_F(SocketControllerTest, APacketTooLongForItsLengthFieldIsNotSent) {
    connect();
    // The header takes 12 bytes and a string 3 beside its text, so 65,520 characters make 65,535
    // bytes, the most a 16-bit length holds; one more would wrap to 0. The longer one goes first,
    // so receiving the shorter one next shows that it was left out.
    SendHandler::checkAccount(std::string(65'521, 'x'));
    SendHandler::checkAccount(std::string(65'520, 'x'));
    EXPECT_EQ(nextSent().body.size(), 65'523u);
}

TEST_F(SocketControllerTest, BuildersWriteTheirCountsConditionsAndConstants) {
    using S = SendHandler;
    struct Note : Request {
        Note() : Request(1) { settype(0x1234); }
        void write(NetPackage& package) const override { package.pushString("a"); }
    };
    // The vector from hex ends with this statement, so the id has to hold its own eight bytes.
    const UnitId a(hex("a1a2a3a4a5a6a7a8").data());
    const UnitId b(hex("b1b2b3b4b5b6b7b8").data());
    const SocketLogin socketLogin{1, "u", "p", 2, 3, -4, "d"};
    // A string is a 16-bit length, its bytes and a closing 45, so "u" is 01007545 and an empty one
    // 000045. Numbers go lowest byte first: -4 is fcff.
    const std::string loginHead =
        "01 01007545 00000000 01007045 02000000 00000000 00 000045 03000000 fcff 3b00";
    const std::vector<std::string> texts{"x", ""};
    const std::vector<int32_t> resources{5, -1};
    const std::vector<uint16_t> materials{7, 9};
    const std::vector<uint32_t> values{3};
    const std::vector<uint64_t> items{4};

    // The layout differs between requests. Two texts are counted by one byte in 0x8000 but by four
    // in 0x3878, and a missing unit is eight zero bytes in 0x9102 but a single 00 flag in 0x5F06.
    const struct {
        std::function<void()> send;
        MessageType type;
        std::string body;
        uint8_t result = 0;
    } cases[] = {
        {[&] { S::sendMessage(Note()); }, 0x1234, "01006145"},
        {[&] { S::sendMessage(Request(0x1235)); }, 0x1235, ""},
        {[&] { S::loginServer(socketLogin); }, 0x1002, loginHead + "01006445"},
        {[&] { S::UCAccountVerification(socketLogin); }, 0x1029, loginHead},
        {[&] { S::selectServer("u", 1, 2); }, 0x1006, "01007545 01000000 02000000 00 01"},
        {[&] { S::macInfo("d"); }, 0x1040, "00 01006445 00000000"},
        {[&] { S::getRoles("abc", 7); }, 0x2002, "07000000 02 030061626345"},
        {[&] { S::enterGame("u", "", 7, "d", 5, 1); }, 0x2006,
         "01007545 000045 07000000 02 01006445 01000000 05000000"},
        {[&] { S::checkRoleName("n"); }, 0x2026, "07000000 01006e45"},
        {[&] { S::reqKoreaComment(); }, 0x3C10, "01000000 04030201"},
        {[&] { S::userMove(1, 2, 3, 4, 2, 5, -1); }, 0x9100, "0100 0200 0300 04 0500 ffff", 2},
        {[&] { S::userAttack(9, nullptr); }, 0x9102, "0000000000000000 09000000"},
        {[&] { S::useItemFast(4, nullptr); }, 0x3402, "04 0000000000000000"},
        {[&] { S::getRoots(1, 0, -1); }, 0x9300, "0100 00 0000 ffff"},
        {[&] { S::getRoots(1, 5, 0); }, 0x9300, "0100 01 0500 0000"},
        {[&] { S::notifyCurrentRes(resources); }, 0x9012, "02000000 05000000 ffffffff"},
        {[&] { S::depotItem(a, 2, &b, 3); }, 0x2909, "a1a2a3a4a5a6a7a8 0200 b1b2b3b4b5b6b7b8 0300"},
        {[&] { S::composeEquip(a, nullptr, 2); }, 0x5F06, "a1a2a3a4a5a6a7a8 00 02"},
        {[&] { S::composeEquip(a, b, 2); }, 0x5F06, "a1a2a3a4a5a6a7a8 01 b1b2b3b4b5b6b7b8 02"},
        {[&] { S::getFashionCompDetailByTempId(a, 3, 1234, 0); }, 0x5F16,
         "a1a2a3a4a5a6a7a8 03 d204000000000000 00"},
        {[&] { S::getFashionCompDetailByTempId(a, 3, 0xFFFFFFFE, 1); }, 0x5F16,
         "a1a2a3a4a5a6a7a8 03 feffffff00000000 01"},
        {[&] { S::UpMounts(0x0102'0304'0506'0708); }, 0x6005, "0807060504030201"},
        {[&] { S::reqSoulStoneEnhance(3, 1, materials); }, 0x6715, "0300 01 0200 0700 0900"},
        {[&] { S::bolldsoulGuide(); }, 0x6112, "05"},
        {[&] { S::getRewardItemInfo(5, 2); }, 0x5306, "05000000 02000000"},
        {[&] { S::getRewardItemInfo(5, 0xF0); }, 0x5306, "05000000 f0000000"},
        {[&] { S::getHuoDongList(0x3C04); }, 0x3C04, ""},
        {[&] { S::addPlayerList("Ann", 1); }, 0x2200, "01 00000000 0300416e6e45 01"},
        {[&] { S::addPlayerList(9, 2); }, 0x2200, "00 09000000 000045 02"},
        {[&] { S::addFoeByID(9); }, 0x2210, "00 09000000"},
        {[&] { S::addFoeByName("n"); }, 0x2210, "01 01006e45"},
        {[&] { S::sendChatMessage(1, "t", {}, 0); }, 0x8002, "01000000 01007445 00 00"},
        {[&] { S::sendSecreteChatMessage(0, "n", "t", texts, 1); }, 0x8000,
         "00000000 01006e45 01007445 02 01007845 000045 01"},
        {[&] {
             S::marketSearch(a, 1, 50, {1, 2, 3, 4, 5, 6, 7}, "");
         },
         0x4004, "a1a2a3a4a5a6a7a8 01000000 32 01020304050607 000045"},
        {[&] {
             // Zero entries are left out and no count is written, so of the six values only 12 and
             // 30 appear, as 0c00 and 1e00.
             S::shopDressBuy(7, {0, 12, 0, 0, 30, 0});
         },
         0x4E0A, "0700 0c00 1e00"},
        {[&] { S::rechargeAlipay(6, 300); }, 0x4C12, "06000000 2c01"},
        {[&] { S::popInfo(1, 2, values, items); }, 0x4C17,
         "0100 02000000 0100 03000000 0100 0400000000000000"},
        {[&] { S::rechargeBDDK(1, 2, "n", "p", 3, "t"); }, 0x4C24,
         "01007445 01 02000000 01006e45 01007045 0300"},
        {[&] { S::rechargeAmazon(1, "t", "u"); }, 0x4C46, "0100 01007545 01007445"},
        {[&] { S::reqChangeLegionPowers(texts); }, 0x3878, "02000000 01007845 000045"},
        {[&] { S::battlefieldQueueJoin(a, 2); }, 0x5C00, "02 a1a2a3a4a5a6a7a8"},
        {[&] { S::reqQuitWorldBoss(nullptr); }, 0x6902, ""},
        {[&] { S::reqQuitEndLessTrial(a); }, 0x6C53, "a1a2a3a4a5a6a7a8"},
        {[&] { S::reqJoinEndLessTrial(1); }, 0x6C61, "01"},
    };
    connect();
    for (const auto& expected : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << expected.type);
        expected.send();
        const SentPacket packet = nextSent();
        EXPECT_EQ(packet.type, expected.type);
        EXPECT_EQ(packet.body, hex(expected.body));
        EXPECT_EQ(packet.result, expected.result);
    }
}

} // namespace
} // namespace quivane
