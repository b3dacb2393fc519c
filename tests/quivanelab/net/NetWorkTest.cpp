/*
 * Runs a real socket connection against a scripted peer on this machine and checks what it queues,
 * reports and sends. A case sets the fixture's fields, connects, lets the peer write, hang up or
 * stay silent, and then waits for the queue, the event or the reported failure to change. The
 * connection calls the fixture back from its own threads, so what both sides touch is atomic or
 * behind a mutex, and almost every check on progress is a wait with a limit. The settings are
 * applied before the connect starts, so fields changed later do not reach a running connection.
 */
#include "quivanelab/net/NetWork.h"

#include "quivanelab/net/NetMemNode.h"
#include "quivanelab/net/NetWorkManage.h"
#include "tests/support/Hex.h"
#include "tests/support/RawPeer.h"

#include <gtest/gtest.h>

#include <mutex>
#include <numeric>

namespace qv {
namespace {

using namespace std::chrono_literals;
using test::eventually;
using test::hex;
using Bytes = std::vector<uint8_t>;

/// A listener stands in for the callbacks. Packets here are a two-byte length and a third header byte, then
/// the body.
class NetWorkTest : public testing::Test, private NetWorkListener {
protected:
    // Closes the connection while the fixture is still whole, since its threads may call the
    // listener until then.
    void TearDown() override { network.reset(); }

    // The listener is a private base, so a test body, which belongs to a derived class, cannot
    // convert itself; this member can.
    NetWorkListener* asListener() { return this; }

    // Without a listening peer the connect is refused, which the retry and time-out cases rely on.
    // The fields read here must be set before the call.
    void start(std::string_view host = test::RawPeer::kHost, int receiveLimit = 0) {
        network = NetWork::create(host, peer.port());
        network->setRecvPackHeadLength(headLength);
        network->setMaxRecvSize(receiveLimit);
        network->setConnectTimeOut(connectTimeOut);
        network->setListener(this);
        network->startConnect();
    }

    void connect(int receiveLimit = 0) {
        // Listening has to come first, or the first connect would be refused and have to be
        // retried.
        peer.listen();
        start(test::RawPeer::kHost, receiveLimit);
        ASSERT_TRUE(peer.accept());
        ASSERT_TRUE(eventually([&] { return network->getIsConnected(); }));
    }

    // When the wait runs out this still asks for a node, so a caller must expect a null one.
    engine::Ref<NetMemNode> nextNode() {
        eventually([&] { return network->getReadBufQueueSize() > 0; });
        return network->getRecvNode();
    }

    // Copies from the head, not from the read point, so the header is included. A null node gives
    // no bytes, which makes a comparison fail instead of crashing.
    static Bytes bytesOf(const NetMemNode* node) {
        return node ? Bytes(node->getHead(), node->getHead() + node->getUsedSize()) : Bytes();
    }

    // Returns None if nothing is reported in time. The value stays until a test clears it, so a
    // test that goes round several cases sets it back to None first.
    NetFailure awaitFailure() {
        eventually([&] { return failure != NetFailure::None; });
        return failure;
    }

    /// Destroys the connection, which must take nothing like the time of the waits that it cuts short.
    void expectPromptClose() {
        const auto begun = std::chrono::steady_clock::now();
        network.reset();
        EXPECT_LT(std::chrono::steady_clock::now() - begun, test::kNetworkPatience);
        // A close that was asked for is not reported as a failure.
        EXPECT_EQ(failure, NetFailure::None);
    }

    // In seconds; with 0 the first refusal is already final.
    int16_t connectTimeOut = 15;
    int16_t headLength = 3;
    /// Whether the listener completes a short header itself, from the socket, and what it gives when not.
    bool completesHead = false;
    int refusedHead = -1;
    /// Whether the listener takes each packet as it is told of it, as the game's controller does.
    std::atomic<bool> takesOnReceipt{false};
    // Guards the list below, which the connection's thread fills while the test reads it.
    std::mutex takenMutex;
    std::vector<std::pair<size_t, Bytes>> taken; ///< The queue's length when told, and the packet then taken.
    test::RawPeer peer;
    std::atomic<NetFailure> failure{NetFailure::None};
    // Declared last, so that it would be destroyed before the peer and the fields that its
    // callbacks use.
    std::unique_ptr<NetWork> network;

private:
    void onFailed(NetWork&, NetFailure reported) override { failure = reported; }
    void onReceived(NetWork& connection) override {
        if (!takesOnReceipt)
            return;
        // Read before the packet is taken, so the count includes that packet.
        const size_t queued = connection.getReadBufQueueSize();
        const std::lock_guard lock(takenMutex);
        taken.emplace_back(queued, bytesOf(connection.getRecvNode()));
    }
    // The length is little-endian and counts the header too: 06 00 means three header bytes and
    // three of body.
    uint32_t contentLength(const uint8_t* header) override { return header[0] | header[1] << 8; }
    int completeHead(NetWork& connection, uint8_t* header, int received) override {
        if (!completesHead)
            return refusedHead;
        // With one byte received this asks for the other two in a single call. Its result goes
        // back as it is, so an error or a closed peer is passed on as recv reports it.
        return static_cast<int>(recv(connection.getSocketFD(), header + received, 3 - received, MSG_WAITALL));
    }
};

// The four packets take 6, 3, 3 and 4 bytes, so the 16-byte stream is split at 0 to 15. Lengths of
// 2 and 0 are below the header's 3 and are read as a header alone. All rounds share one
// connection, so each must empty the queue for the next.
TEST_F(NetWorkTest, CutsTheSamePacketsWhereverTheStreamIsSplit) {
    connect();
    // The second and third claim to be shorter than a header.
    const std::vector<Bytes> packets{hex("0600 01 aabbcc"), hex("0200 02"), hex("0000 03"),
                                     hex("0400 04 dd")};
    Bytes stream;
    for (const Bytes& packet : packets)
        stream.insert(stream.end(), packet.begin(), packet.end());

    for (size_t split = 0; split < stream.size(); ++split) {
        SCOPED_TRACE(split);
        peer.write(std::span(stream).first(split));
        // Once the socket is drained, the rest cannot be glued to what went before. The packets that came
        // whole are queued while the connection waits for the rest of the next.
        ASSERT_TRUE(eventually([&] {
            // A poll that does not wait returns 0 once no byte is left unread in the socket.
            pollfd unread{network->getSocketFD(), POLLIN, 0};
            return poll(&unread, 1, 0) == 0;
        }));
        size_t whole = 0;
        for (size_t end = 0; const Bytes& packet : packets) {
            // Counts the packets that end at or before the split. They end at 6, 9, 12 and 16, so
            // a split at 10 leaves two whole.
            end += packet.size();
            whole += end <= split;
        }
        ASSERT_TRUE(eventually([&] { return network->getReadBufQueueSize() == whole; }));
        peer.write(std::span(stream).subspan(split));
        for (const Bytes& packet : packets)
            ASSERT_EQ(bytesOf(nextNode()), packet);
    }
}

TEST_F(NetWorkTest, TellsOfEachPacketAsItIsQueued) {
    connect();
    // Set before anything is written, so that no packet can arrive untaken.
    takesOnReceipt = true;
    const std::vector<Bytes> packets{hex("0400 01 aa"), hex("0300 02"), hex("0500 03 bbcc")};
    Bytes stream;
    for (const Bytes& packet : packets)
        stream.insert(stream.end(), packet.begin(), packet.end());
    // In one write, so that one read of the socket brings them all in.
    peer.write(stream);
    ASSERT_TRUE(eventually([&] {
        const std::lock_guard lock(takenMutex);
        return taken.size() == packets.size();
    }));
    const std::lock_guard lock(takenMutex);
    for (size_t index = 0; index < packets.size(); ++index) {
        // A count of 1 each time shows that the packet before had been taken and the one after was
        // not yet queued.
        EXPECT_EQ(taken[index].first, 1u)
            << "packet " << index << " is told of alone, before the next is cut";
        EXPECT_EQ(taken[index].second, packets[index]) << index;
    }
}

TEST_F(NetWorkTest, ReceivesALongPacketWholeOrInPiecesUnderALimit) {
    Bytes packet(10'003);
    std::iota(packet.begin(), packet.end(), 0);
    // 0x2713 is 10,003, the length of the whole packet, stored low byte first over the counting
    // pattern.
    packet[0] = 0x13;
    packet[1] = 0x27;
    connect();
    peer.write(packet);
    EXPECT_EQ(bytesOf(nextNode()), packet);

    network.reset();
    // 10,003 bytes under a limit of 4,000 come as 4,000, 4,000 and 2,003, numbered from 0, with
    // only the third marked as last.
    connect(4000);
    peer.write(packet);
    Bytes joined;
    for (int piece = 0; piece < 3; ++piece) {
        const auto node = nextNode();
        ASSERT_TRUE(node);
        EXPECT_EQ(node->getId(), piece);
        EXPECT_FALSE(node->getIsFullNode());
        EXPECT_EQ(node->getIsLastNode(), piece == 2);
        std::ranges::copy(bytesOf(node), std::back_inserter(joined));
    }
    EXPECT_EQ(joined, packet);
}

TEST_F(NetWorkTest, UnderALimitBelowTheHeaderLengthThePiecesAreAsLongAsTheHeader) {
    // Two bytes could not hold the header, so the pieces are cut at 3: the 7 bytes come as 3, 3
    // and 1.
    connect(2);
    peer.write(hex("0700 01 aabbcc dd"));
    const auto first = nextNode();
    ASSERT_TRUE(first);
    EXPECT_EQ(bytesOf(first), hex("0700 01"));
    EXPECT_EQ(first->getHeadLength(), 3);
    EXPECT_EQ(bytesOf(nextNode()), hex("aabbcc"));
    const auto last = nextNode();
    EXPECT_EQ(bytesOf(last), hex("dd"));
    EXPECT_TRUE(last && last->getIsLastNode());
}

TEST_F(NetWorkTest, APeerThatClosesInsideAPacketLosesOnlyThatPacket) {
    // Under a limit of 4 the second packet's first piece, its header and one byte, still comes.
    const struct {
        int receiveLimit;
        size_t queued;
        uint32_t counted; ///< A packet read whole counts when it fails; a piece only when it comes.
    } kCases[] = {{0, 1, 2}, {4, 2, 2}};
    for (const auto& each : kCases) {
        SCOPED_TRACE(each.receiveLimit);
        failure = NetFailure::None;
        connect(each.receiveLimit);
        // The second packet claims 9 bytes and brings 4.
        peer.write(hex("0400 01 aa | 0900 02 bb"));
        peer.hangUp();
        EXPECT_EQ(awaitFailure(), NetFailure::PeerClosed);
        EXPECT_EQ(network->getReadBufQueueSize(), each.queued);
        EXPECT_EQ(network->getRecvNodeHistrory(), each.counted);
        EXPECT_TRUE(eventually([&] { return network->getSocketFD() == -1; }));
        // Once closed, the connection ignores a new event, and Close stays.
        network->setCurEvent(tENetEvent::Connect);
        EXPECT_EQ(network->getCurEvent(), tENetEvent::Close);
        network.reset();
    }
}

// Each case queues one whole packet and then breaks off inside the next, by an orderly close or a
// reset. A reconnect limit of 1 turns the outcome from Close into ExceptionReconnect, unless it is
// tied to pending data and there is none.
TEST_F(NetWorkTest, AFailedReadClosesUnlessAnExceptionReconnectApplies) {
    const struct {
        bool resets; ///< Or closes in order.
        int16_t exceptionLimit;
        bool onlyWithPendingData;
        NetFailure failure;
        tENetEvent event;
    } kCases[] = {
        {false, 0, false, NetFailure::PeerClosed, tENetEvent::Close},
        {true, 0, false, NetFailure::Read, tENetEvent::Close},
        {false, 1, false, NetFailure::PeerClosed, tENetEvent::ExceptionReconnect},
        {true, 1, false, NetFailure::Read, tENetEvent::ExceptionReconnect},
        // Nothing waits to be sent.
        {false, 1, true, NetFailure::PeerClosed, tENetEvent::Close},
    };
    for (const auto& each : kCases) {
        SCOPED_TRACE(testing::Message()
                     << each.resets << " " << each.exceptionLimit << " " << each.onlyWithPendingData);
        failure = NetFailure::None;
        connect();
        network->setExcepConncetCount(each.exceptionLimit, each.onlyWithPendingData);
        peer.write(hex("0400 01 aa | 0900 02"));
        // The first packet must be queued before the peer goes, because a reset can discard bytes
        // that have arrived but are still unread.
        ASSERT_TRUE(eventually([&] { return network->getReadBufQueueSize() == 1; }));
        each.resets ? peer.reset() : peer.hangUp();
        EXPECT_EQ(awaitFailure(), each.failure);
        EXPECT_EQ(network->getCurEvent(), each.event);
        const bool closes = each.event == tENetEvent::Close;
        // Only Close gives up the descriptor. Under ExceptionReconnect it stays, and the
        // connection still counts as connected.
        EXPECT_TRUE(eventually([&] { return (network->getSocketFD() == -1) == closes; }));
        EXPECT_EQ(network->getIsConnected(), !closes);
        EXPECT_EQ(network->getReadBufQueueSize(), 1u);
        network.reset();
    }
}

TEST_F(NetWorkTest, WithoutAHeaderLengthTheFirstDataReadsAsAClosedPeer) {
    // With no header to read, the packet is never queued and the connection closes, although the
    // peer is still there.
    headLength = 0;
    connect();
    peer.write(hex("0400 01 aa"));
    EXPECT_EQ(awaitFailure(), NetFailure::PeerClosed);
    EXPECT_EQ(network->getReadBufQueueSize(), 0u);
    EXPECT_TRUE(eventually([&] { return network->getSocketFD() == -1; }));
}

TEST_F(NetWorkTest, AShortHeaderIsTheListenersToCompleteWhenTheConnectionDoesNotTry) {
    // Any refusal is a failed read, which closes: one below -1 is no "other" result that reports nothing.
    const struct {
        bool listenerCompletes;
        int refusal;
    } kCases[] = {{true, 0}, {false, -1}, {false, -3}};
    for (const auto [listenerCompletes, refusal] : kCases) {
        SCOPED_TRACE(refusal);
        completesHead = listenerCompletes;
        refusedHead = refusal;
        failure = NetFailure::None;
        connect();
        // Turned off before any byte is written, so that the lone first byte goes to the listener.
        network->setTryRecvedAllHead(false);
        peer.write(hex("04"));
        // The rest is written once the first byte has been read alone.
        ASSERT_TRUE(eventually([&] {
            pollfd unread{network->getSocketFD(), POLLIN, 0};
            return poll(&unread, 1, 0) == 0;
        }));
        peer.write(hex("00 01 aa"));
        if (listenerCompletes) {
            EXPECT_EQ(bytesOf(nextNode()), hex("0400 01 aa"));
            EXPECT_EQ(failure, NetFailure::None);
        } else {
            EXPECT_EQ(awaitFailure(), NetFailure::Read);
            EXPECT_EQ(network->getReadBufQueueSize(), 0u);
            EXPECT_TRUE(eventually([&] { return network->getSocketFD() == -1; }));
        }
        network.reset();
    }
}

TEST_F(NetWorkTest, APeerThatStopsReadingFailsTheSendAndLosesNothingWhenItResumes) {
    connect();
    // 16 MiB is meant to be far more than the socket buffers take while the peer reads nothing, so
    // the send soon stalls for 50 ms.
    network->setStallTimeOut(50ms);
    Bytes flood(16 << 20);
    // Marks every 251st byte with a value that changes along the buffer (index 502 gets 1, index
    // 753 gets 2), so a lost or repeated stretch would show.
    for (size_t index = 0; index < flood.size(); index += 251)
        flood[index] = static_cast<uint8_t>(index >> 8);
    network->sendDataToHost(flood.data(), flood.size());
    EXPECT_EQ(awaitFailure(), NetFailure::Send);
    EXPECT_TRUE(network->getIsConnected());

    // The longer limit lets the interrupted send go on. The extra byte must arrive after the whole
    // flood, which shows that the rest was kept and sent in order.
    network->setStallTimeOut(30s);
    network->sendDataToHost(hex("ee").data(), 1);
    flood.push_back(0xEE);
    EXPECT_TRUE(peer.read(flood.size()) == flood);
}

TEST_F(NetWorkTest, RetriesARefusedConnectAndThenSendsWhatWaited) {
    // Nothing listens yet, so the first connect is refused, and what is sent meanwhile has to
    // wait.
    start("http://localhost/ignored");
    EXPECT_EQ(network->getHostName(), "localhost");
    network->sendDataToHost(hex("0102").data(), 2);
    const auto kept = NetMemNode::memNodeWithSize(1);
    kept->pushNodeData(hex("03").data(), 1);
    network->addSendNode(kept);
    ASSERT_TRUE(eventually([&] { return network->getCurEvent() == tENetEvent::RetryConnect; }));
    // A failed connect must not consume the waiting node.
    EXPECT_EQ(kept->getUsedSize(), 1u);
    peer.listen();
    ASSERT_TRUE(peer.accept());
    EXPECT_EQ(peer.read(3), hex("010203"));
    // The bytes sent are consumed from the node.
    EXPECT_TRUE(eventually([&] { return kept->getUsedSize() == 0; }));
}

TEST_F(NetWorkTest, GivesUpConnectingOnceTheTimeOutHasPassedAndStaysIdle) {
    connectTimeOut = 1;
    // Taken before the start, so the measured time cannot come out shorter than the connection's
    // own second.
    const auto begun = std::chrono::steady_clock::now();
    start();
    ASSERT_TRUE(eventually([&] { return network->getCurEvent() == tENetEvent::RetryConnect; }));
    EXPECT_EQ(failure, NetFailure::None);
    EXPECT_EQ(awaitFailure(), NetFailure::ConnectTimeOut);
    EXPECT_GE(std::chrono::steady_clock::now() - begun, 1s);
    EXPECT_EQ(network->getCurEvent(), tENetEvent::Idle);
    EXPECT_FALSE(network->getIsConnected());
    // Giving up is not closing: the descriptor is kept, and a later start can connect.
    EXPECT_NE(network->getSocketFD(), -1);
}

TEST_F(NetWorkTest, CallbacksAreCalledInPlaceOfTheListener) {
    std::atomic<int> connects{0};
    std::atomic<int> receipts{0};
    std::atomic<NetFailure> reported{NetFailure::None};
    peer.listen();
    network = NetWork::create(test::RawPeer::kHost, peer.port());
    network->setRecvPackHeadLength(3);
    // Takes the place of the listener's length as well, here from the first byte alone.
    network->setRecvContentLength([](const uint8_t* header) { return uint32_t(header[0]); });
    network->setListener(asListener());
    network->setCBFunction([&](NetWork&) { ++connects; },
                           [&](NetWork& connection) {
                               ++receipts;
                               connection.getRecvNode();
                           },
                           [&](NetFailure code) { reported = code; });
    // If the listener were called after all, it would take the packet and leave a trace in the
    // list checked at the end.
    takesOnReceipt = true;
    network->startConnect();
    ASSERT_TRUE(peer.accept());
    peer.write(hex("0400 01 aa"));
    ASSERT_TRUE(eventually([&] { return receipts == 1; }));
    peer.hangUp();
    ASSERT_TRUE(eventually([&] { return reported == NetFailure::PeerClosed; }));
    EXPECT_EQ(connects, 1);
    EXPECT_EQ(failure, NetFailure::None);
    const std::lock_guard lock(takenMutex);
    EXPECT_TRUE(taken.empty());
}

TEST_F(NetWorkTest, WithoutAConnectTimeOutTheFirstRefusalFailsAndLeavesItIdle) {
    connectTimeOut = 0;
    start();
    EXPECT_EQ(awaitFailure(), NetFailure::ConnectTimeOut);
    EXPECT_EQ(network->getCurEvent(), tENetEvent::Idle);
    EXPECT_FALSE(network->getIsConnected());
    // Counts connections made, not attempts.
    EXPECT_EQ(network->getConnectHistory(), 0);
}

TEST_F(NetWorkTest, AStartAfterGivingUpConnectsAgain) {
    connectTimeOut = 0;
    start();
    ASSERT_EQ(awaitFailure(), NetFailure::ConnectTimeOut);
    // Idle and unconnected, with its receive thread still turning.
    failure = NetFailure::None;
    // The peer listens only now, so the first start was sure to be refused.
    peer.listen();
    network->reConnect();
    ASSERT_TRUE(peer.accept());
    ASSERT_TRUE(eventually([&] { return network->getIsConnected(); }));
    peer.write(hex("0400 01 aa"));
    EXPECT_EQ(bytesOf(nextNode()), hex("0400 01 aa"));
    EXPECT_EQ(failure, NetFailure::None);
}

TEST_F(NetWorkTest, AConnectAskedForWhileConnectedKeepsTheConnection) {
    connect();
    // The event is used up and falls back to Idle, while the same socket goes on working both ways
    // and the count stays at 1.
    network->setCurEvent(tENetEvent::Connect);
    ASSERT_TRUE(eventually([&] { return network->getCurEvent() == tENetEvent::Idle; }));
    peer.write(hex("0400 01 aa"));
    EXPECT_EQ(bytesOf(nextNode()), hex("0400 01 aa"));
    network->sendDataToHost(hex("0102").data(), 2);
    EXPECT_EQ(peer.read(2), hex("0102"));
    EXPECT_EQ(network->getConnectHistory(), 1);
    EXPECT_EQ(failure, NetFailure::None);
}

TEST_F(NetWorkTest, StartsAgainOnAFreshSocket) {
    connect();
    // Claims 9 bytes and brings 4. If the new connection kept them, they would be joined to the
    // next packet, which must come out alone.
    peer.write(hex("0900 01 aa"));
    network->reConnect();
    ASSERT_TRUE(peer.accept());
    peer.write(hex("0400 02 bb"));
    EXPECT_EQ(bytesOf(nextNode()), hex("0400 02 bb"));
    EXPECT_EQ(network->getConnectHistory(), 2);
    EXPECT_EQ(failure, NetFailure::None);
}

TEST_F(NetWorkTest, ClosesAtOnceWhileBothThreadsWaitForThePeer) {
    connect();
    const Bytes flood(16 << 20);
    network->sendDataToHost(flood.data(), flood.size());
    peer.write(hex("0900 01 aa"));
    // Part of a packet has been read, so the receiving side is now waiting for 5 bytes that never
    // come, while the flood keeps the sending side busy.
    ASSERT_TRUE(eventually([&] { return network->getCurPackRecved(nullptr, nullptr) > 0; }));
    expectPromptClose();
}

TEST_F(NetWorkTest, ClosesAtAnyMomentOfConnecting) {
    // With its backlog full, the peer leaves later connects unanswered.
    peer.listen(1);
    for (int round = 0; round < 100; ++round) {
        start(round % 10 == 0 ? "localhost" : test::RawPeer::kHost);
        // Waits from 0 to 495 microseconds, so that the close falls at different stages. Every
        // tenth round uses a name, which adds the time to look it up.
        std::this_thread::sleep_for(round * 5us);
        expectPromptClose();
    }
}

TEST(NetWorkHost, TakesTheHostNameAfterAnySchemeAndBeforeThePath) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"localhost", "localhost"},
        {"http://localhost/ignored", "localhost"},
        {"https://game.example/a/b", "game.example"},
        {"ws://localhost", "localhost"},
        {"127.0.0.1/path", "127.0.0.1"},
        {"/path", "/path"},
    };
    for (const auto& [text, name] : cases) {
        // Creating a connection does not start it, so the port does not matter. A text that begins
        // with the slash has no name before it and is kept whole.
        const auto network = NetWork::create(text, 1);
        ASSERT_TRUE(network);
        EXPECT_EQ(network->getHostName(), name) << text;
    }
}

TEST(NetWorkManage, KeepsAnErrorTextUpToItsLengthItsEndOrTheLimit) {
    const std::string longText(2000, 'x');
    // The text is kept up to the shortest of the given length, its own end and 1,023 characters; a
    // negative length or a null text leaves it empty. Each call replaces the text before.
    const struct {
        const char* text;
        int length;
        std::string kept;
    } kCases[] = {
        {"refused", 3, "ref"}, {"refused", 40, "refused"}, // a length past the end stops at the end
        {"refused", -1, ""},   {nullptr, 5, ""},           {longText.c_str(), 2000, std::string(1023, 'x')},
    };
    for (const auto& each : kCases) {
        NetWorkManage::setErrorMsg(each.text, each.length);
        EXPECT_EQ(NetWorkManage::getErrorMsg(), each.kept) << each.length;
    }
}

} // namespace
} // namespace qv
