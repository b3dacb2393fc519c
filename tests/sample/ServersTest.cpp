/*
 * Exercises the sample's game, account and package servers through real loopback connections. The
 * game server is driven with raw bytes, so its framing is checked byte for byte, while the other
 * two are reached over HTTP. Tests also change how a server behaves, by replacing, stalling,
 * cutting or slowing what it sends, and then check what the client receives.
 */
#include "sample/server/Servers.h"

#include "hosts/desktop/shell/Rsa.h"
#include "tests/support/SampleContent.h"

#include <gmock/gmock.h>
#include <httplib.h>

namespace sample {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A client that speaks in hexadecimal.
class RawClient {
public:
    explicit RawClient(uint16_t port) : socket_(socket(AF_INET, SOCK_STREAM, 0)) {
        const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
        EXPECT_EQ(connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    }
    ~RawClient() { close(socket_); }

    // Sends one byte per call, so a packet may reach the server in pieces. MSG_NOSIGNAL turns a
    // closed connection into a failed expectation instead of a signal that ends the process.
    void write(std::string_view hex) {
        for (const uint8_t byte : fromHex(hex))
            EXPECT_EQ(send(socket_, &byte, 1, MSG_NOSIGNAL), 1);
    }

    /// Fewer bytes when the connection ends.
    Bytes read(size_t count) {
        // MSG_WAITALL blocks until the full count has come or the connection ends. A failed recv()
        // returns -1, which is raised to 0 because resize() would take it as a huge size.
        Bytes bytes(count);
        bytes.resize(std::max<ssize_t>(recv(socket_, bytes.data(), count, MSG_WAITALL), 0));
        return bytes;
    }

private:
    int socket_;
};

// GoogleTest builds a new fixture for each test, so a replaced answer, a cut or a throttle does
// not carry over to the next one.
class StandInServers : public testing::Test {
protected:
    Servers servers{test::sampleContent()};
};

TEST_F(StandInServers, ATestCanReplaceStallAndCutTheGameServersAnswers) {
    // Numbers are little-endian: 0c00 is the packet's whole length of 12 bytes, its own two
    // included, 0011 is type 0x1100 and 07000000 is role id 7.
    constexpr auto kPing = "0c00 0200 0011 07000000 0000";
    RawClient client(servers.game.port());
    client.write("0000 02010000");
    client.write(kPing);
    EXPECT_EQ(client.read(9), fromHex("0900 0111 00 00000000"));
    EXPECT_EQ(servers.game.next(0x1100).roleId, 7u);
    EXPECT_THAT(servers.game.hellos(), ElementsAre(258));

    servers.game.replyTo(0x1100, Packet::refusal(0x1101, "no"));
    // While stalled, the server still takes in both packets below, but its count of packets sent
    // stays at the 1 from the first ping.
    servers.game.stall(true);
    client.write(kPing);
    client.write("1100 0200 feff 07000000 0000 0200 6869 45");
    EXPECT_EQ(servers.game.next(0xfffe).string(), "hi");
    EXPECT_THAT(servers.game.unhandled(), ElementsAre(0xfffe));
    EXPECT_EQ(servers.game.traffic().packetsSent, 1u);

    // The held answer goes out before the connection is cut. Asking for 100 bytes then returns
    // just the 10 of the replaced answer, which shows that nothing followed it.
    servers.game.stall(false);
    servers.game.cut();
    EXPECT_EQ(client.read(100), fromHex("0a00 0111 01 0200 6e6f 45"));
}

TEST_F(StandInServers, TheAccountServiceTakesOnlyTheRightPasswordEncrypted) {
    const auto logIn = [&](const std::string& password) {
        httplib::Client client("127.0.0.1", servers.accounts.port());
        const auto reply = client.Post(
            "/", httplib::Params{{"type", "2"}, {"username", "wanderer"}, {"password", password}});
        // A failed connection gives a text that holds neither status, so it cannot pass for a
        // refusal.
        return reply ? reply->body : "no reply";
    };
    const auto encrypted = [&](const std::string& text) {
        return desktop::rsaEncryptToHex(text, servers.accounts.modulus(), "65537");
    };
    EXPECT_THAT(logIn(encrypted("demo123")), HasSubstr("<status>1</status>"));
    EXPECT_THAT(logIn(encrypted("demo124")), HasSubstr("<status>0</status>"));
    EXPECT_THAT(logIn("demo123"), HasSubstr("<status>0</status>"));
}

TEST_F(StandInServers, ACutDownloadCanBeResumed) {
    httplib::Client client("127.0.0.1", servers.packages.port());
    servers.packages.replace("a.zip", "0123456789");
    servers.packages.cutAt("a.zip", 4);
    std::string received;
    EXPECT_FALSE(client.Get(
        "/a.zip", [&](const char* data, size_t size) { return received.append(data, size), true; }));
    EXPECT_EQ(received, "0123");

    // The cut now lies at the file's full length of 10, so the range from byte 4 brings the
    // remaining six.
    servers.packages.cutAt("a.zip", 10);
    const auto rest = client.Get("/a.zip", {{"Range", "bytes=4-"}});
    ASSERT_TRUE(rest);
    EXPECT_EQ(rest->status, 206);
    EXPECT_EQ(rest->body, "456789");
    EXPECT_EQ(client.Get("/../account-key.pem")->status, 404);
}

TEST_F(StandInServers, AThrottledDownloadArrivesWholeAndNoFasterThanTheLimit) {
    constexpr size_t kBytesPerSecond = 8192;
    // 4096 bytes at 8192 a second take about half a second; the 0.45 expected below leaves some
    // slack for timing.
    std::string archive(kBytesPerSecond / 2, '\0');
    // The pattern repeats only after 251 bytes, so most lost or misplaced pieces would change the
    // content.
    for (size_t index = 0; index < archive.size(); ++index)
        archive[index] = char(index * 7 % 251);
    servers.packages.replace("a.zip", archive);
    servers.packages.throttle(kBytesPerSecond);
    httplib::Client client("127.0.0.1", servers.packages.port());

    const auto start = std::chrono::steady_clock::now();
    const auto whole = client.Get("/a.zip");
    const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->body, archive);
    EXPECT_GE(taken.count(), 0.45);

    const auto rest = client.Get("/a.zip", {{"Range", "bytes=1000-"}});
    ASSERT_TRUE(rest);
    EXPECT_EQ(rest->body, archive.substr(1000));
}

} // namespace
} // namespace sample
